#include "app/StartArguments.h"

#include <QDir>
#include <QUrl>

QString LocalPathOf(const QUrl& url) {
    if (!url.isLocalFile() || (!url.host().isEmpty() && url.host() != "localhost")) {
        return {};
    }
    return url.toLocalFile();
}

QStringList PathsFromArguments(const QStringList& arguments, const QString& startFolder) {
    QStringList paths;
    const QDir start(startFolder);
    for (const QString& argument : arguments) {
        if (argument.isEmpty() || argument.compare("/minimize", Qt::CaseInsensitive) == 0) {
            continue;
        }
        QString path = argument;
        if (argument.startsWith("file://", Qt::CaseInsensitive)) {
            path = LocalPathOf(QUrl(argument));
            if (path.isEmpty()) {
                continue;  // a file of another machine
            }
        }
        // ".." is left for the system to follow: read as text it could lead elsewhere than the
        // user's shell took it, through a link.
        path = start.absoluteFilePath(path);
        while (path.size() > 1 && path.endsWith('/')) {
            path.chop(1);
        }
        paths << path;
    }
    return paths;
}
