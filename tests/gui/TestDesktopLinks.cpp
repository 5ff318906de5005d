/*
 * Checks that the desktop link helpers hand exactly one URL each to whatever the catcher records.
 * The home page address keeps a query containing spaces, and a mailto link keeps its whole
 * subject, built from the product title plus an ampersand and question mark. A last test pins the
 * version and title strings together.
 */
#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

#include "gui/UrlCatcher.h"
#include "platform/Product.h"
#include "shell/DesktopLinks.h"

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
    // Decoding the subject item proves the '&' was encoded, not taken as the start of a second
    // query item.
    EXPECT_EQ(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded).toStdString(), subject);
}

TEST(DesktopLinks, VersionAndTitle) {
    EXPECT_EQ(GetProgramVersion(), "1.1.1.2");
    EXPECT_EQ(ProductTitleWithVersion(), "VYR labs Tamblit v1.1.1.2");
}
