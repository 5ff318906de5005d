#pragma once

#include "controls/TForm.h"
#include "log/TLog.h"

class QKeyEvent;
class QWidget;
class TFooter;
class TFooterBtn;
class TMemo;

// The window that shows the error log: an editable text box with a copy of the entries, newest
// first, one a line, over a footer with one OK button. Esc presses OK. Its texts "Log" and "OK"
// are fixed English; it is never translated. Editing the text changes nothing in the log.
class TfrmLog : public TForm {
    Q_OBJECT

public:
    explicit TfrmLog(const TLog& log, QWidget* parent = nullptr);

    TMemo* memLog;
    TFooter* ftrLog;
    TFooterBtn* btnOK;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Shows the log modally and returns when the window is closed; the window is destroyed then. An
// empty log shows nothing and creates no window.
void ShowLog(const TLog& log, QWidget* parent = nullptr);
