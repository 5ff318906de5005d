#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>

// A one-line label that shows a path and, when the path is wider than the label, replaces whole
// folder names with "..." so that the drive and the file name stay visible. The caption is always
// the fitted FileName; it cannot be set from outside.
class TFileLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
    Q_PROPERTY(QString Separator READ Separator WRITE SetSeparator)
    Q_PROPERTY(TDirection Direction READ Direction WRITE SetDirection)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    // Where folders are dropped first: drFromLeft next to the drive, drFromRight next to the
    // file name. The "..." stands where they were.
    enum TDirection { drFromLeft, drFromRight };
    Q_ENUM(TDirection)

    explicit TFileLabel(QWidget* parent = nullptr);

    QString FileName() const { return fileName_; }
    void SetFileName(const QString& value);
    QString Separator() const { return separator_; }
    void SetSeparator(const QString& value);
    TDirection Direction() const { return direction_; }
    void SetDirection(TDirection value);
    QString Hint() const;
    void SetHint(const QString& value);

    // FileName split at every Separator, leading, doubled and trailing ones included.
    const QStringList& PathParts() const { return pathParts_; }
    // The first part is a drive: at least two characters, the last one ":".
    bool HasDrive() const { return hasDrive_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using QLabel::setText;

    void ParseFileName();
    void FitCaption();

    QString fileName_;
    QString separator_;
    TDirection direction_ = drFromLeft;
    QStringList pathParts_;
    bool hasDrive_ = false;
};
