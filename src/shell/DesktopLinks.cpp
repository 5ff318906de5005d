#include "shell/DesktopLinks.h"

#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

#include "qttext/QtText.h"

std::string HomePageAddress() {
    return TAMBLIT_HOMEPAGE;
}

std::string SupportMailAddress() {
    return TAMBLIT_SUPPORT_EMAIL;
}

void OpenURL(const std::string& url) {
    // Tolerant parsing takes the address as written, spaces in the query included, and encodes
    // what a URL cannot hold; the desktop's handler is started directly, never through a shell.
    const QUrl parsed(QText(url), QUrl::TolerantMode);
    if (parsed.isValid() && !parsed.isEmpty()) {
        QDesktopServices::openUrl(parsed);
    }
}

void SendMail(const std::string& address, const std::string& subject) {
    QUrl mail;
    mail.setScheme("mailto");
    mail.setPath(QText(address));
    // Encoded as a query item, the subject arrives in one piece, whatever characters it has.
    QUrlQuery query;
    query.addQueryItem("subject", QText(subject));
    mail.setQuery(query);
    QDesktopServices::openUrl(mail);
}
