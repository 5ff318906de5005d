#include "filesystem/TFileSystemItem.h"

#include "filesystem/FileSize.h"
#include "platform/Paths.h"

void TShellItem::Assign(const TShellItem& source) {
    ParentFolder = source.ParentFolder;
    Folder = source.Folder;
    ShellAttributes = source.ShellAttributes;
    SizeApplies = source.SizeApplies;
    AbsoluteIdList = source.AbsoluteIdList;
    RelativeIdList = source.RelativeIdList;
}

std::unique_ptr<TShellItem> TShellItem::Clone() const {
    auto copy = std::make_unique<TShellItem>();
    copy->Assign(*this);
    return copy;
}

TFileSystemItem::TFileSystemItem() : Attributes(std::make_unique<TFileAttributes>()) {}

TFileSystemItem::~TFileSystemItem() = default;

void TFileSystemItem::UpdateExtension(const std::string& name) {
    if (IsFolder) {
        return;
    }
    // Only a dot in the last part of the path counts: "/a.b/c" has no extension.
    const size_t nameStart = platform::NameStart(name);
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot < nameStart) {
        Extension.clear();
        return;
    }
    // ASCII only: lower-casing bytes of a multi-byte UTF-8 letter would corrupt it.
    std::string extension = name.substr(dot + 1);
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    Extension = std::move(extension);
}

std::string TFileSystemItem::SizeText() const {
    if (Size != 0) {
        return FormatFileSize(Size);
    }
    // A folder's size is not known without walking it, so it shows none rather than "0 b".
    if (IsFolder) {
        return {};
    }
    if (ShellItem && !ShellItem->SizeApplies) {
        return {};
    }
    return FormatFileSize(0);
}

void TFileSystemItem::Assign(const TFileSystemItem& source) {
    Kind = source.Kind;
    Attributes->Assign(*source.Attributes);
    IsFolder = source.IsFolder;
    FullPath = source.FullPath;
    DisplayName = source.DisplayName;
    Extension = source.Extension;
    ImageIndex = source.ImageIndex;
    Size = source.Size;
    if (source.ShellItem) {
        if (ShellItem) {
            ShellItem->Assign(*source.ShellItem);
        } else {
            ShellItem = source.ShellItem->Clone();
        }
    }
    if (source.Picture) {
        if (Picture) {
            *Picture = *source.Picture;
        } else {
            Picture = std::make_unique<std::vector<uint8_t>>(*source.Picture);
        }
    }
    ExtraText = source.ExtraText;
    ExtraFlag = source.ExtraFlag;
}
