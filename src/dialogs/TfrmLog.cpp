#include "dialogs/TfrmLog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>

#include "controls/TFooter.h"
#include "controls/TFooterBtn.h"
#include "controls/TMemo.h"
#include "qttext/QtText.h"

TfrmLog::TfrmLog(const TLog& log, QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmLog"));
    SetCaption(QStringLiteral("Log"));

    ftrLog = new TFooter(this);
    ftrLog->setObjectName(QStringLiteral("ftrLog"));

    // The control's defaults otherwise: editable, long lines wrapped at the box's width.
    memLog = new TMemo(this);
    memLog->setObjectName(QStringLiteral("memLog"));
    QStringList lines;
    for (const std::string& entry : log.Entries()) {
        lines.append(QText(entry));
    }
    memLog->SetText(lines.join(QLatin1Char('\n')));

    btnOK = new TFooterBtn(ftrLog);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->SetCaption(QStringLiteral("OK"));
    // Not a default button: Enter belongs to the text box.
    btnOK->setAutoDefault(false);
    connect(btnOK, &TFooterBtn::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(memLog, 1);
    layout->addWidget(ftrLog);

    // Centred on the screen, not over the parent: moving it beforehand keeps QDialog from
    // centring it over the parent when it is shown.
    resize(640, 480);
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        QRect placed(QPoint(), size());
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
}

void TfrmLog::keyPressEvent(QKeyEvent* event) {
    // OK is the cancel button: Esc presses it, so the window closes as by OK. Closing by the
    // window frame still rejects.
    if (event->matches(QKeySequence::Cancel)) {
        btnOK->click();
        return;
    }
    TForm::keyPressEvent(event);
}

void ShowLog(const TLog& log, QWidget* parent) {
    if (!log.HasEntries()) {
        return;
    }
    // Freed however exec() ends; the QPointer covers a parent that takes the window with it.
    const QPointer<TfrmLog> dialog = new TfrmLog(log, parent);
    const auto freeDialog = qScopeGuard([&dialog] { delete dialog.data(); });
    dialog->exec();
}
