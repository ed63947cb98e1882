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

/// Hands pages out in order, while other threads read and parse the next few.
class PageReader {
public:
    PageReader(std::filesystem::path folder, std::vector<std::string> paths);
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;

    /// The page of the next path, of which there must be one. Throws PageError when that page
    /// cannot be read; the call after goes on with the one that follows.
    Page next();

private:
    void readAhead();

    std::filesystem::path _folder;
    std::vector<std::string> _paths;
    std::size_t _started = 0;
    std::deque<std::future<Page>> _underWay;
    std::deque<std::jthread> _threads;
};

} // namespace vandrel::indexer
