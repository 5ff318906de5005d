#include "controls/TFileSystemIcons.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeType>
#include <QPixmap>
#include <initializer_list>
#include <utility>

#include "filesystem/TFileSystemItem.h"
#include "qttext/QtText.h"

namespace {

constexpr int kSmallIconSize = 16;

QImage PictureOf(const QIcon& icon) {
    return icon.pixmap(kSmallIconSize, kSmallIconSize)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

size_t HashOf(const QImage& picture) {
    return qHashBits(picture.constBits(), static_cast<size_t>(picture.sizeInBytes()));
}

// The desktop's icon theme draws the kinds of files under the names of the shared MIME database,
// and a theme that does not draw every kind draws at least its family ("text-x-generic",
// "image-x-generic"). The file icon provider knows no families, and without a platform
// integration of its own it gives every file the style's one file icon, so it only serves when
// the theme has nothing. Null when the theme has none of the names.
QIcon ThemeIcon(std::initializer_list<QString> names) {
    for (const QString& name : names) {
        if (QIcon icon = QIcon::fromTheme(name); !icon.isNull()) {
            return icon;
        }
    }
    return {};
}

// What of a file name decides its kind for the cache: the last two suffixes ("tar.gz" is not
// "gz"), or the only one. Empty without a suffix; the dot of a hidden file does not start one.
QString SuffixKey(const QString& name) {
    const qsizetype last = name.lastIndexOf(u'.');
    if (last <= 0 || last + 1 == name.size()) {
        return {};
    }
    const qsizetype before = name.lastIndexOf(u'.', last - 1);
    return name.mid(before > 0 ? before + 1 : last + 1);
}

}  // namespace

TFileSystemIcons::TFileSystemIcons() {
    QIcon generic = ThemeIcon({QStringLiteral("text-x-generic")});
    if (generic.isNull()) {
        generic = provider_.icon(QFileIconProvider::File);
    }
    // Even a null generic icon takes index 0, so that no other icon lands there.
    if (generic.isNull()) {
        images_.append(generic);
    } else {
        IndexOfIcon(generic);
    }
    QIcon folder = ThemeIcon({QStringLiteral("folder")});
    if (folder.isNull()) {
        folder = provider_.icon(QFileInfo(QCoreApplication::applicationDirPath()));
    }
    folderImageIndex_ = IndexOfIcon(folder);
}

void TFileSystemIcons::SetImageIndex(TFileSystemItem& item) {
    if (item.IsFolder) {
        item.ImageIndex = folderImageIndex_;
        return;
    }
    const QFileInfo info(QPath(item.FullPath));
    if (!info.exists()) {
        item.ImageIndex = 0;
        return;
    }
    // A file's icon is that of its kind, which for a plain file with a suffix the suffix decides
    // (the contents only break ties between kinds that share a suffix): the kind is looked up
    // once per suffix instead of for every file, which keeps adding thousands of files quick.
    // Links and special files are looked up one by one.
    const bool plain = info.isFile() && !info.isSymLink();
    const QString suffix = plain ? SuffixKey(info.fileName()) : QString();
    if (!suffix.isEmpty()) {
        if (const auto known = bySuffix_.constFind(suffix); known != bySuffix_.constEnd()) {
            item.ImageIndex = known.value();
            return;
        }
    }
    // Without a suffix the name seldom tells the kind, and matching it against every name pattern
    // of the database takes several times as long as reading the start of the file.
    const QMimeType kind = mimeDatabase_.mimeTypeForFile(info, plain && suffix.isEmpty()
                                                                   ? QMimeDatabase::MatchContent
                                                                   : QMimeDatabase::MatchDefault);
    QIcon icon = ThemeIcon({kind.iconName(), kind.genericIconName()});
    if (icon.isNull()) {
        icon = provider_.icon(info);
    }
    item.ImageIndex = IndexOfIcon(icon);
    if (!suffix.isEmpty()) {
        bySuffix_.insert(suffix, item.ImageIndex);
    }
}

int32_t TFileSystemIcons::IndexOfIcon(const QIcon& icon) {
    if (icon.isNull()) {
        return 0;
    }
    if (const auto known = byCacheKey_.constFind(icon.cacheKey());
        known != byCacheKey_.constEnd()) {
        return known.value();
    }
    const auto next = static_cast<int32_t>(images_.size());
    int32_t index = next;
    if (!icon.name().isEmpty()) {
        index = byThemeName_.value(icon.name(), next);
        byThemeName_.insert(icon.name(), index);
    } else {
        QImage picture = PictureOf(icon);
        const size_t hash = HashOf(picture);
        auto same = byPicture_.constFind(hash);
        while (same != byPicture_.constEnd() && same.key() == hash && same->image != picture) {
            ++same;
        }
        if (same != byPicture_.constEnd() && same.key() == hash) {
            index = same->index;
        } else {
            byPicture_.insert(hash, {std::move(picture), next});
        }
    }
    if (index == next) {
        images_.append(icon);
    }
    byCacheKey_.insert(icon.cacheKey(), index);
    return index;
}
