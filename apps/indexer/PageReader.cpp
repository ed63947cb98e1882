#include "indexer/PageReader.h"

#include "help/library/contents/TemplateFiles.h"
#include "indexer/PageParser.h"
#include "platform/os/File.h"

#include <algorithm>
#include <utility>

namespace vandrel::indexer {

namespace fs = std::filesystem;

namespace {

/// Enough to keep ahead of the thread that enters the words, which takes longer than reading;
/// more only contend with it for the caches.
constexpr std::size_t kThreads = 2;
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
    // Neither kind of index could lead a search back to it.
    if (!QByteArrayView(path).isValidUtf8())
        throw PageError("its name is not UTF-8");
    try {
        const std::unique_ptr<os::File> file = os::OpenFile(folder / path);
        if (file->Size() > kLargestPage)
            throw PageError("it is larger than " + std::to_string(kLargestPage >> 20) + " MiB");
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
    _sizes.reserve(_paths.size());
    for (const std::string& path : _paths) {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(_folder / path, error);
        // A page that is left out unread takes no memory, nor does one that cannot be read.
        _sizes.push_back(error || size > kLargestPage ? 0 : size);
    }
    readAhead();
}

Page PageReader::next() {
    // The caller is done with the page that it had before.
    _bytesUnderWay -= std::exchange(_bytesHandedOut, 0);
    readAhead();
    PageUnderWay next = std::move(_underWay.front());
    _underWay.pop_front();
    _bytesHandedOut = next.size;
    readAhead();
    return next.page.get();
}

bool PageReader::mayStartAnother() const {
    if (_started == _paths.size())
        return false;
    return _bytesUnderWay == 0 || _bytesUnderWay + _sizes[_started] <= kReadAheadBytes;
}

void PageReader::readAhead() {
    while (_underWay.size() <= (kThreads - 1) * kPagesPerThread && mayStartAnother()) {
        Batch& batch = _batches.emplace_back();
        while (batch.tasks.size() < kPagesPerThread && mayStartAnother()) {
            batch.tasks.emplace_back(
                [this, number = _started] { return readPage(_folder, _paths[number]); });
            _underWay.push_back({batch.tasks.back().get_future(), _sizes[_started]});
            _bytesUnderWay += _sizes[_started++];
        }
        batch.thread = std::jthread([&tasks = batch.tasks] {
            for (std::packaged_task<Page()>& task : tasks)
                task();
        });
        if (_batches.size() > kThreads)
            _batches.pop_front();
    }
}

} // namespace vandrel::indexer
