#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// One window per user and desktop session: a later start hands its paths to the window that is
// open and ends. The window listens on a local socket in the user's private runtime folder, which
// only the user can reach.
class TInstanceChannel : public QObject {
    Q_OBJECT

public:
    // The socket of this user's desktop session (told apart by WAYLAND_DISPLAY or DISPLAY).
    static QString DefaultName();

    explicit TInstanceChannel(QString name = DefaultName(), QObject* parent = nullptr);
    ~TInstanceChannel() override;

    // Hands the paths to the window that listens, if one does, and returns true once it has
    // taken them. Otherwise listens from now on (replacing a socket that a program which ended
    // left behind) and returns false: this program is the window. Starts that race are taken
    // one at a time.
    bool HandOverOrListen(const QStringList& paths);

signals:
    // A later start handed these over (none when it was started without any).
    void PathsArrived(const QStringList& paths);

private:
    bool HandOver(const QStringList& paths) const;
    void Receive(QLocalSocket* socket);

    QString name_;
    QLocalServer* server_ = nullptr;
};
