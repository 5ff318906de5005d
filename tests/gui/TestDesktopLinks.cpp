#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <QUrlQuery>

#include "shell/DesktopLinks.h"

namespace {

// Takes the place of the desktop's browser and mail program for the schemes it is registered
// for, and keeps what it was asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() {
        for (const char* scheme : {"http", "https", "mailto"}) {
            QDesktopServices::setUrlHandler(scheme, this, "open");
        }
    }
    ~UrlCatcher() override {
        for (const char* scheme : {"http", "https", "mailto"}) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

}  // namespace

TEST(DesktopLinks, HomePageKeepsItsQueryWithSpaces) {
    UrlCatcher catcher;
    OpenURL(HomePageAddress() + "?VYR labs Tamblit");
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0].query(QUrl::FullyDecoded).toStdString(), "VYR labs Tamblit");
    EXPECT_TRUE(catcher.opened[0].toString().startsWith(QString::fromStdString(HomePageAddress())));
}

TEST(DesktopLinks, MailCarriesTheWholeSubject) {
    UrlCatcher catcher;
    const std::string subject = ProductTitleWithVersion() + " & more?";
    SendMail("support@example.org", subject);
    ASSERT_EQ(catcher.opened.size(), 1);
    const QUrl& mail = catcher.opened[0];
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path().toStdString(), "support@example.org");
    EXPECT_EQ(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded).toStdString(), subject);
}

TEST(DesktopLinks, VersionAndTitle) {
    EXPECT_EQ(GetProgramVersion(), "1.1.1.2");
    EXPECT_EQ(ProductTitleWithVersion(), "VYR labs Tamblit v1.1.1.2");
}

#include "TestDesktopLinks.moc"
