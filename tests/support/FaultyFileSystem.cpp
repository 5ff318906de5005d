/*
 * Wraps the local file system so that each FaultyFileSystem call checks its own fault fields first
 * and otherwise forwards to Real(). OpenForOverwrite hands out a File that keeps a reference to
 * its owner and reads the owner's fault settings on every call, so a test can change them between
 * calls. Successful writes go into currentPass, and each successful SyncData moves that into
 * passes as one completed pass. bytesWritten_ adds up across every file opened from the same
 * owner, so writableBytes limits the total rather than each file.
 */
#include "support/FaultyFileSystem.h"

namespace {
platform::FileSystem& Real() {
    return platform::LocalFileSystem();
}
}  // namespace

class FaultyFileSystem::File : public platform::OpenFile {
public:
    File(FaultyFileSystem& owner, std::unique_ptr<platform::OpenFile> real)
        : owner_(owner), real_(std::move(real)) {}

    int64_t Length() override { return real_->Length(); }

    int64_t ReadAt(void* buffer, int64_t count, int64_t position) override {
        // A read fault fails before the real read and is not counted in reads; LastError then
        // reports the injected code.
        if (owner_.readError != 0) {
            lastError_ = owner_.readError;
            return -1;
        }
        ++owner_.reads;
        const int64_t read = Pass(real_->ReadAt(buffer, count, position));
        const int64_t corrupt = owner_.corruptByteAt;
        // Flips bit 0x40 of the byte at corruptByteAt only if it lies in the span actually read:
        // position 100, 50 bytes read and corruptByteAt 120 changes buffer[20]. With -1, or after
        // a failed read returning -1, the test is false.
        if (corrupt >= position && corrupt < position + read) {
            static_cast<uint8_t*>(buffer)[corrupt - position] ^= 0x40;
        }
        return read;
    }

    int64_t WriteAt(const void* buffer, int64_t count, int64_t position) override {
        ++owner_.writeAttempts;
        // The attempt is already counted; zero bytes are reported and the file is left untouched.
        if (owner_.writesMoveNothing) {
            return 0;
        }
        // The fault applies only when writableBytes is set: with 4096 allowed and 4000 written, a
        // 200-byte write is refused whole although 96 bytes would fit.
        if (owner_.writeError != 0 && owner_.writableBytes >= 0 &&
            owner_.bytesWritten_ + count > owner_.writableBytes) {
            lastError_ = owner_.writeError;
            return -1;
        }
        const int64_t written = Pass(real_->WriteAt(buffer, count, position));
        // Only bytes the real file accepted are recorded, so a short write records just its first
        // written bytes.
        if (written > 0) {
            const auto* bytes = static_cast<const uint8_t*>(buffer);
            owner_.currentPass.push_back({position, {bytes, bytes + written}});
            owner_.bytesWritten_ += written;
        }
        return written;
    }

    bool SyncData() override {
        if (owner_.syncError != 0) {
            lastError_ = owner_.syncError;
            return false;
        }
        // A sync closes the pass even when nothing was written, which adds an empty pass.
        owner_.passes.push_back(std::move(owner_.currentPass));
        // A moved-from vector is valid but unspecified, so it is cleared before the next pass
        // starts.
        owner_.currentPass.clear();
        if (owner_.growthPerPass > 0) {
            // Growth lands at the current end after the pass is recorded, so it stays out of
            // passes and bytesWritten_. It is written before the real sync, and the result of its
            // write is not checked.
            const std::vector<uint8_t> appended(static_cast<size_t>(owner_.growthPerPass), 'G');
            real_->WriteAt(appended.data(), owner_.growthPerPass, real_->Length());
        }
        // The real sync's bool is turned into Pass's -1 form so that a failure picks up the real
        // LastError.
        return Pass(real_->SyncData() ? 0 : -1) == 0;
    }

    int LastError() const override { return lastError_; }
    size_t TransferAlignment() const override { return real_->TransferAlignment(); }

private:
    // Copies the real file's code whenever a forwarded call fails, so LastError covers real and
    // injected failures alike.
    int64_t Pass(int64_t result) {
        if (result < 0) {
            lastError_ = real_->LastError();
        }
        return result;
    }

    FaultyFileSystem& owner_;
    std::unique_ptr<platform::OpenFile> real_;
    int lastError_ = 0;
};

int FaultyFileSystem::QueryEntry(const std::string& path, platform::EntryInfo& info) {
    if (queryError != 0) {
        return queryError;
    }
    const int error = Real().QueryEntry(path, info);
    // Matches mount points by exact path text on top of what the real file system reports. info is
    // changed even when error is set.
    info.isMountPoint = info.isMountPoint || mountPoints.count(path) != 0;
    return error;
}

int FaultyFileSystem::ListFolder(const std::string& folder,
                                 const platform::EntryCallback& onEntry) {
    if (const auto fault = listFolderErrors.find(folder); fault != listFolderErrors.end()) {
        return fault->second;
    }
    return Real().ListFolder(folder, [&](const platform::EntryInfo& entry) {
        platform::EntryInfo reported = entry;
        // Child paths are built as folder + "/" + name, so mountPoints entries need "/" to match
        // here.
        reported.isMountPoint = entry.isMountPoint || mountPoints.count(folder + "/" + entry.name);
        onEntry(reported);
    });
}

int FaultyFileSystem::OpenForOverwrite(const std::string& path,
                                       std::unique_ptr<platform::OpenFile>& file) {
    std::unique_ptr<platform::OpenFile> real;
    if (const int error = Real().OpenForOverwrite(path, real)) {
        return error;
    }
    // The File keeps a reference to this object, which therefore has to outlive it.
    file = std::make_unique<File>(*this, std::move(real));
    return 0;
}

int FaultyFileSystem::ResetAttributes(const std::string& path) {
    return Real().ResetAttributes(path);
}

int FaultyFileSystem::RemoveFile(const std::string& path) {
    // removeFileError applies to every path.
    return removeFileError != 0 ? removeFileError : Real().RemoveFile(path);
}

int FaultyFileSystem::CreateFolder(const std::string& path) {
    return Real().CreateFolder(path);
}

int FaultyFileSystem::RemoveFolder(const std::string& path) {
    if (const auto fault = removeFolderErrors.find(path); fault != removeFolderErrors.end()) {
        return fault->second;
    }
    // Recorded before the real removal, so the folder appears here even if that removal fails.
    removedFolders.push_back(path);
    return Real().RemoveFolder(path);
}
