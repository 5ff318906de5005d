#pragma once

#include <QString>
#include <QStringList>

class QUrl;

// The path of a file:// address of this machine; empty for any other address.
QString LocalPathOf(const QUrl& url);

// The paths that the window's command line lists (what a file manager passes with "Open With"),
// each made absolute against the folder the program was started in, so that a window started
// elsewhere can take them; a trailing "/" goes. "/minimize", which the start at login passes, is no
// path: a start with it opens the window as any start does. file:// addresses become their local
// paths.
QStringList PathsFromArguments(const QStringList& arguments, const QString& startFolder);
