#include "help/view/page/Printing.h"

#include "help/view/results/LXOutlineView.h"
#include "platform/web/WebFrame.h"

#include <vandrel/WebView.h>

#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace vandrel {
namespace {

using PrintJob = std::function<void(const std::shared_ptr<QPrinter>&)>;

void runPrintOperation(QWidget& source, const PrintJob& job) {
    const auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    // The print dialog makes the name of a file to print into from it, which the book's title must
    // not lead into another folder.
    printer->setDocName(source.window()->windowTitle().replace(u'/', u'-'));
    auto* dialog = new QPrintDialog(printer.get(), source.window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The connection keeps the printer for as long as the dialog lives.
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [job, printer, source = QPointer(&source)] {
                         if (source)
                             job(printer);
                     });
    dialog->open();
}

/// The user is not told how printing went.
void printOperationDidRun(bool /*success*/) {}

std::int64_t area(const WebFrame* frame) {
    return std::int64_t{frame->size().width()} * frame->size().height();
}

} // namespace

void printPage(WebView& webView) {
    WebFrame* frame = &webView.mainFrame();
    if (const QList<WebFrame*> frames = frame->childFrames(); frames.size() > 1)
        frame = *std::max_element(frames.begin(), frames.end(),
                                  [](const auto* a, const auto* b) { return area(a) < area(b); });
    printFrame(webView, frame);
}

void printFrame(WebView& webView, WebFrame* frame) {
    if (!frame || !frame->dataSource())
        return;
    runPrintOperation(webView, [&webView, frame = QPointer(frame)](const auto& printer) {
        if (frame)
            webView.print(*frame, printer, printOperationDidRun);
    });
}

void printResults(LXOutlineView& results) {
    runPrintOperation(results, [&results](const auto& printer) { results.print(*printer); });
}

} // namespace vandrel
