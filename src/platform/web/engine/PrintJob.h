#pragma once

#include "platform/web/engine/Delegates.h"

#include <QObject>
#include <QPageLayout>

#include <functional>
#include <memory>

class QPrinter;

namespace vandrel {

class EnginePage;

/// Prints one document with a footer, then deletes itself. The engine can neither draw on a page
/// nor print a subframe, so it makes a PDF, of a hidden page for a subframe, and that is painted.
class PrintJob : public QObject {
public:
    PrintJob(std::shared_ptr<QPrinter> printer, Delegates& delegates,
             std::function<void(bool)> done, QObject* parent);

    void start(EnginePage& page, const WebFrame& frame);

private:
    void layOut(EnginePage& page);
    bool paint(const QByteArray& pdf);
    void finish(bool printed);

    std::shared_ptr<QPrinter> _printer;
    Delegates& _delegates;
    std::function<void(bool)> _done;
    /// The printer's layout in points, with the footer counted into the bottom margin.
    QPageLayout _layout;
    float _footerHeight;
};

} // namespace vandrel
