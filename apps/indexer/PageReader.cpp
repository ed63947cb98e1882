#include "indexer/PageReader.h"

#include "help/library/contents/TemplateFiles.h"
#include "indexer/PageParser.h"
#include "platform/os/File.h"

#include <algorithm>

namespace vandrel::indexer {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kThreads = 4;
/// Starting a thread costs about as much as reading a page.
constexpr std::size_t kPagesPerThread = 24;

bool isPageName(const fs::path& path) {
    const QByteArray extension = QByteArray(path.extension().c_str()).toLower();
    return extension == ".html" || extension == ".htm" || extension == ".xhtml";
}

/// A hit in a template would show its placeholders.
bool isTemplateName(const fs::path& path) {
    return QLatin1StringView(path.stem().c_str()) == BOOK_TEMPLATE_FILE ||
           QLatin1StringView(path.filename().c_str()) == TOPIC_LIST_TEMPLATE_FILE;
}

/// Whether it is a link to a page that is indexed under its own name.
bool isSecondName(const fs::directory_entry& entry, const fs::path& root) {
    if (!entry.is_symlink() || !entry.is_regular_file())
        return false;
    const fs::path target = fs::relative(entry, root);
    return *target.begin() != ".." && isPageName(target);
}

void collectPages(const fs::path& root, const fs::path& subfolder, const Warn& warn,
                  std::vector<std::string>& pages) {
    for (const fs::directory_entry& entry : fs::directory_iterator(root / subfolder)) {
        const fs::path path = subfolder / entry.path().filename();
        try {
            if (!entry.is_symlink() && entry.is_directory())
                collectPages(root, path, warn, pages);
            else if (isPageName(path) && !isTemplateName(path) && !isSecondName(entry, root))
                pages.push_back(path);
        } catch (const fs::filesystem_error& error) {
            warn(path, error.code().message());
        }
    }
}

Page readPage(const fs::path& folder, const std::string& path) {
    try {
        const std::unique_ptr<os::File> file = os::OpenFile(folder / path);
        QByteArray bytes(static_cast<qsizetype>(file->Size()), Qt::Uninitialized);
        bytes.truncate(static_cast<qsizetype>(file->ReadChars(0, bytes)));
        return parsePage(path, bytes);
    } catch (const std::system_error& error) {
        throw PageError(error.code().message());
    }
}

} // namespace

std::vector<std::string> findPages(const fs::path& folder, const Warn& warn) {
    std::vector<std::string> pages;
    collectPages(folder, {}, warn, pages);
    std::sort(pages.begin(), pages.end());
    return pages;
}

PageReader::PageReader(fs::path folder, std::vector<std::string> paths)
    : _folder(std::move(folder)), _paths(std::move(paths)) {
    readAhead();
}

Page PageReader::next() {
    std::future<Page> page = std::move(_underWay.front());
    _underWay.pop_front();
    readAhead();
    return page.get();
}

void PageReader::readAhead() {
    while (_underWay.size() <= (kThreads - 1) * kPagesPerThread && _started < _paths.size()) {
        std::vector<std::packaged_task<Page()>> batch;
        while (batch.size() < kPagesPerThread && _started < _paths.size()) {
            batch.emplace_back(
                [this, number = _started++] { return readPage(_folder, _paths[number]); });
            _underWay.push_back(batch.back().get_future());
        }
        _threads.emplace_back([tasks = std::move(batch)]() mutable {
            for (std::packaged_task<Page()>& task : tasks)
                task();
        });
        if (_threads.size() > kThreads)
            _threads.pop_front();
    }
}

} // namespace vandrel::indexer
