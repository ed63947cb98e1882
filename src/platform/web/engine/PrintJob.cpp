/*
 * Prints one frame by having the engine make a PDF of it, then painting each PDF page onto the
 * printer as an image, with the delegate's footer below. The main frame is printed from the page
 * it is in; another frame's document is first loaded into a hidden page. The steps after the
 * engine's calls are queued on the event loop, and finish() reports the result and disposes of the
 * job.
 */
#include "platform/web/engine/PrintJob.h"

#include "platform/web/engine/EnginePage.h"
#include "platform/web/engine/EngineURLs.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>
#include <QPointer>
#include <QPrinter>

#include <algorithm>

namespace vandrel {

namespace {

constexpr double kPointsPerInch = 72;
// A page of 612 by 792 points becomes an image of 2550 by 3300 pixels, so memory grows with the
// square of this.
constexpr double kImageDotsPerInch = 300;
/// Qt's printers start out with margins too narrow to read by.
constexpr double kLeastMargin = 36;

QPageLayout layoutWithFooter(QPageLayout layout, double footerHeight) {
    // The units must be points before the margins are read, because they are compared with
    // kLeastMargin.
    layout.setUnits(QPageLayout::Point);
    // The operator takes the larger value on each side. With a footer of 20, margins of 10 at the
    // bottom and 40 at the left become 56 and 40.
    QMarginsF margins =
        layout.margins() | QMarginsF(kLeastMargin, kLeastMargin, kLeastMargin, kLeastMargin);
    margins.setBottom(margins.bottom() + footerHeight);
    return {layout.pageSize(), layout.orientation(), margins, QPageLayout::Point};
}

/// The indexes of the pages to put on paper, copies and order as the printer asks.
QList<int> pagesToPrint(const QPrinter& printer, int pageCount) {
    const QPageRanges ranges = printer.pageRanges();
    // A printer that makes copies itself gets each page once, or the copies would multiply.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    QList<int> pages;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = 0; page < pageCount; ++page) {
            // Ranges count from 1, indexes from 0; no ranges means all pages.
            if (ranges.isEmpty() || ranges.contains(page + 1))
                pages.append(page);
        }
    }
    // Two copies of three pages start as 0 1 2 0 1 2. Uncollated they become 0 0 1 1 2 2, and with
    // the last page first 2 2 1 1 0 0.
    if (!printer.collateCopies())
        std::sort(pages.begin(), pages.end());
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(pages.begin(), pages.end());
    return pages;
}

} // namespace

PrintJob::PrintJob(std::shared_ptr<QPrinter> printer, Delegates& delegates,
                   std::function<void(bool)> done, QObject* parent)
    : QObject(parent),
      _printer(std::move(printer)),
      _delegates(delegates),
      _done(std::move(done)),
      _footerHeight(delegates.ui->footerHeight()) {
    // The footer's height is asked for once, so the space left in the PDF and the rectangle
    // painted later agree.
    _layout = layoutWithFooter(_printer->pageLayout(), _footerHeight);
}

void PrintJob::start(EnginePage& page, const WebFrame& frame) {
    if (!frame.dataSource()) {
        // Queued, so that the callback does not run before start() has returned.
        QMetaObject::invokeMethod(
            this, [this] { finish(false); }, Qt::QueuedConnection);
        return;
    }
    if (!frame.parentFrame())
        return layOut(page);

    auto* hidden = new EnginePage(*page.profile(), this);
    // A document that finds itself without its frameset may try to load that.
    hidden->setNavigationHandler(
        [](const QUrl&, EnginePage::NavigationType type, bool isMainFrame) {
            // load() below counts as typed and passes; other navigations of the main frame are
            // refused, while frames inside it load freely.
            return !isMainFrame || type == EnginePage::NavigationTypeTyped;
        });
    // Connected for a single shot, as a second loadFinished would print the document again.
    connect(
        hidden, &EnginePage::loadFinished, this, [this, hidden] { layOut(*hidden); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    hidden->load(toEngineURL(frame.dataSource()->request()));
}

void PrintJob::layOut(EnginePage& page) {
    // The job may be destroyed while the engine works, hence the guarded pointer. Painting is
    // queued to get out of the engine's callback, and is dropped if the job goes before then.
    page.printToPdf(
        [job = QPointer(this)](const QByteArray& pdf) {
            if (!job)
                return;
            QMetaObject::invokeMethod(
                job, [job, pdf] { job->finish(job->paint(pdf)); }, Qt::QueuedConnection);
        },
        _layout);
}

bool PrintJob::paint(const QByteArray& pdf) {
    // The document reads from the buffer, which must outlive it and is therefore declared first.
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    const QList<int> pages = pagesToPrint(*_printer, document.pageCount());

    // The PDF pages already contain the margins, so the origin has to be the corner of the paper.
    // An empty or unreadable PDF has no pages, and returns before the printer is started.
    _printer->setFullPage(true);
    QPainter painter;
    if (pages.isEmpty() || !painter.begin(_printer.get()))
        return false;

    const double pixelsPerPoint = _printer->resolution() / kPointsPerInch;
    const QRectF text = _layout.paintRect();
    // The footer starts where the text area ends. On a page 792 points high with a bottom margin
    // of 56, of which 20 is footer, it runs from 736 to 756 and leaves 36 free.
    const QRectF footer(text.bottomLeft() * pixelsPerPoint,
                        QSizeF(text.width(), _footerHeight) * pixelsPerPoint);
    for (qsizetype sheet = 0; sheet < pages.size(); ++sheet) {
        // begin() has opened the first sheet already; asking again would leave a blank one.
        if (sheet > 0 && !_printer->newPage())
            return false;
        const QSizeF points = document.pagePointSize(pages[sheet]);
        const QSize dots = (points * kImageDotsPerInch / kPointsPerInch).toSize();
        painter.drawImage(QRectF({}, points * pixelsPerPoint), document.render(pages[sheet], dots));
        // Whatever the delegate does to the painter's state must not carry over to the next sheet.
        painter.save();
        _delegates.ui->drawFooterInRect(painter, footer);
        painter.restore();
    }
    return painter.end();
}

void PrintJob::finish(bool printed) {
    // Deletion waits for the event loop, so the callback can still be run from this object.
    deleteLater();
    if (_done)
        _done(printed);
}

} // namespace vandrel
