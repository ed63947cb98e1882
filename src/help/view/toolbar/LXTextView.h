#pragma once

#include <QLineEdit>

namespace vandrel {

class HelpView;

/// The line in which a search is typed. It posts SearchFieldChangedKeyStateNotification, in the
/// help view's name, whenever it gains or loses the keyboard.
class LXTextView : public QLineEdit {
    Q_OBJECT

public:
    explicit LXTextView(HelpView& helpView);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    /// Tab leads to whatever the help view shows.
    bool focusNextPrevChild(bool next) override;

private:
    void announceKeyState(const QFocusEvent& event) const;

    HelpView& _helpView;
};

} // namespace vandrel
