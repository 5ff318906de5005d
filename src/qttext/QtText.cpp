#include "qttext/QtText.h"

#include <QByteArray>
#include <QFile>

QString QText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string StdText(const QString& text) {
    return text.toStdString();
}

QString QPath(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string StdPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
