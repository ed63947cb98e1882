#pragma once

#include "help/view/widgets/Glyph.h"

#include <QToolButton>

namespace vandrel {

/// A flat button that shows a glyph. Its menu, if it is given one, opens on a long press, a right
/// click or the Down key.
class GlyphButton : public QToolButton {
    Q_OBJECT

public:
    /// `name` is the tool tip, and what a screen reader says.
    GlyphButton(Glyph glyph, const QString& name, QWidget* parent = nullptr);

    /// Whether a small arrow tells of the menu. Off at first.
    void setShowsMenuIndicator(bool shows);

protected:
    void initStyleOption(QStyleOptionToolButton* option) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool _showsMenuIndicator = false;
};

} // namespace vandrel
