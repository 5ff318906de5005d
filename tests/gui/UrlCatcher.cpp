/*
 * Registers the open slot as the desktop URL handler for every scheme in kSchemes while the object
 * lives, appending each URL received to opened.
 */
#include "gui/UrlCatcher.h"

#include <QDesktopServices>
#include <initializer_list>

namespace {
constexpr std::initializer_list<const char*> kSchemes = {"http", "https", "mailto"};
}  // namespace

UrlCatcher::UrlCatcher() {
    for (const char* scheme : kSchemes) {
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
}

UrlCatcher::~UrlCatcher() {
    for (const char* scheme : kSchemes) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

void UrlCatcher::open(const QUrl& url) {
    opened.append(url);
}
