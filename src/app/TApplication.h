#pragma once

#include <QApplication>

// The application object with the program's one handler for what a command raises: the error
// is shown in the standard message box and the window goes on working. The silent abort is
// not shown.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the message of an exception that no command handled.
    static void ShowException(const char* message);
};
