#pragma once

#include <vandrel/NotificationCenter.h>

#include <QByteArray>

#include <memory>

namespace vandrel {

class TOCWriter;

/// Keeps the Help Center, the page that lists every book, in step with the books on disk.
class HelpCenterUpkeep {
public:
    /// Makes the user's help folder, where the page is kept, when it is missing.
    HelpCenterUpkeep();
    ~HelpCenterUpkeep();

    /// Finds the books, or looks for changes since the last call, and enters them in the registry;
    /// with `write`, writes the page too. Raises "NoHelpFolder" when there is no system help
    /// folder, and "NoHelpCenter", with the path and the reason, when the page cannot be written;
    /// the page of the last writing then stays.
    void createHelpCenter(bool write);

    /// Whether the page is missing, empty or a link, older than the books' folders, in another
    /// language than the user's, or lists a book that is gone. A change of language is reported
    /// once.
    bool checkHelpCenterNeedsUpdate();

    /// The page that the last writing could not put on disk, to be shown in its place; empty when
    /// it could.
    const QByteArray& unwrittenPage() const { return _unwrittenPage; }

    /// Null until the first createHelpCenter().
    TOCWriter* helpCenter() const { return _helpCenter.get(); }
    void setHelpCenter(std::unique_ptr<TOCWriter> writer);

private:
    void findBooks();
    void findChangedBooks();
    void writeHelpCenter();

    std::unique_ptr<TOCWriter> _helpCenter;
    QByteArray _unwrittenPage;
    Observation _cacheWriting;
};

} // namespace vandrel
