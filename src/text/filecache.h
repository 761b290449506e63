#pragma once
// What was read from files, kept until one of them changes: a refresh that runs every few seconds
// reads and converts a file again only when it is another file, or another size, or was modified.
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace tlv {

// Which file it is (a rewrite renames a new file over the old one), its size and its modification
// time to the nanosecond.
struct FileStamp {
    unsigned long long device = 0, inode = 0;
    long long size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// Nothing when the file cannot be looked at (missing, no access): read it, and let the read report.
std::optional<FileStamp> fileStamp(const std::filesystem::path& file);

template <class Value> class FileCache {
public:
    // The value of `files`, made by `read()` again when one of them changed. What `read` throws
    // passes through and nothing is kept then, so the next call reads again.
    template <class Read> const Value& get(const std::vector<std::filesystem::path>& files, Read read) {
        // Stamps taken before the read: a change while reading is caught by the next call.
        std::vector<FileStamp> now;
        for (const std::filesystem::path& file : files) {
            const std::optional<FileStamp> stamp = fileStamp(file);
            if (!stamp) break;
            now.push_back(*stamp);
        }
        const bool known = now.size() == files.size();
        if (known && value_ && files == files_ && now == stamps_) return *value_;
        value_.reset();
        ++reads_;
        Value value = read();
        if (known) {
            files_ = files;
            stamps_ = std::move(now);
        } else {
            files_.clear();
        }
        value_ = std::move(value);
        return *value_;
    }
    // How often the files were read.
    int reads() const { return reads_; }

private:
    std::vector<std::filesystem::path> files_;
    std::vector<FileStamp> stamps_;
    std::optional<Value> value_;
    int reads_ = 0;
};

} // namespace tlv
