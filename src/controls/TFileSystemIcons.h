#pragma once

#include <QFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QMimeDatabase>
#include <QString>
#include <cstddef>
#include <cstdint>

class TFileSystemItem;

// The file list's small icons: one list of pictures, each held once, into which every item's
// ImageIndex points. Folders all show the icon of the program's own folder; a file shows the icon
// of its kind in the desktop's icon theme, or the file icon provider's when the theme has none.
// Needs a running QApplication.
class TFileSystemIcons {
public:
    // Index 0 is the generic file icon, what a file the desktop cannot describe shows.
    TFileSystemIcons();
    TFileSystemIcons(const TFileSystemIcons&) = delete;
    TFileSystemIcons& operator=(const TFileSystemIcons&) = delete;

    // The index every folder gets: the icon of the folder that holds the program.
    int32_t FolderImageIndex() const { return folderImageIndex_; }
    // What the list view draws, index = image index. It grows as new pictures turn up; an index
    // once given stays valid.
    const QList<QIcon>& SmallImages() const { return images_; }

    // Folders get FolderImageIndex; a file gets the index of its icon, 0 when it does not exist
    // or the desktop has no icon for it.
    void SetImageIndex(TFileSystemItem& item);

    // The index of an icon equal to this one, adding it when there is none yet: icons of the
    // theme are equal when their names are, other icons when their 16x16 pictures are. A null
    // icon is 0.
    int32_t IndexOfIcon(const QIcon& icon);

private:
    struct Picture {
        QImage image;
        int32_t index = 0;
    };

    QFileIconProvider provider_;
    QMimeDatabase mimeDatabase_;
    QList<QIcon> images_;
    int32_t folderImageIndex_ = 0;
    // Lookups from the cheapest on. An icon object the provider hands out again has the same
    // cache key; theme icons are known by name; others by a hash of their picture.
    QHash<qint64, int32_t> byCacheKey_;
    QHash<QString, int32_t> byThemeName_;
    QMultiHash<size_t, Picture> byPicture_;
    // The index of the icon of each file name suffix (the last two), for plain files only.
    QHash<QString, int32_t> bySuffix_;
};
