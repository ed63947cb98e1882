#pragma once

#include "indexer/Page.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace vandrel::indexer {

/// Names a page or folder that is left out, and says why.
using Warn = std::function<void(const std::string& path, const std::string& reason)>;

/// The paths of the HTML pages below `folder`, from there and in byte order. Templates and links
/// to other such pages are left out, and links to folders are not followed. Throws when `folder`
/// itself cannot be listed.
std::vector<std::string> findPages(const std::filesystem::path& folder, const Warn& warn);

/// The largest page file that is read; a larger one is left out.
inline constexpr std::uintmax_t kLargestPage = std::uintmax_t{16} << 20;
/// The page files that are being read or parsed, and the one that the caller has, take at most so
/// many bytes together, unless one of them is larger.
inline constexpr std::uintmax_t kReadAheadBytes = std::uintmax_t{16} << 20;

/// Hands pages out in order, while other threads read and parse the next few.
class PageReader {
public:
    PageReader(std::filesystem::path folder, std::vector<std::string> paths);
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;

    /// The page of the next path, of which there must be one; the caller is done with the page
    /// that it had before. Throws PageError when that page
    /// cannot be read, is larger than kLargestPage, is not text or has a name that is not UTF-8;
    /// the call after goes on with the one that follows.
    Page next();

private:
    struct PageUnderWay {
        std::future<Page> page;
        std::uintmax_t size;
    };

    /// Pages read on one thread. The thread is joined before its tasks go, so that the tasks and
    /// what they share with the futures are only ever destroyed here.
    struct Batch {
        std::vector<std::packaged_task<Page()>> tasks;
        std::jthread thread;
    };

    bool mayStartAnother() const;
    void readAhead();

    std::filesystem::path _folder;
    std::vector<std::string> _paths;
    /// The sizes of their files, as far as they count towards kReadAheadBytes.
    std::vector<std::uintmax_t> _sizes;
    std::size_t _started = 0;
    std::deque<PageUnderWay> _underWay;
    /// Those of the pages under way and of the one handed out last.
    std::uintmax_t _bytesUnderWay = 0;
    std::uintmax_t _bytesHandedOut = 0;
    std::deque<Batch> _batches;
};

} // namespace vandrel::indexer
