// Tells assistive technology (a screen reader) what happens in an edit box:
// text inserted and removed, the caret moved, the selection changed, so that
// each typed character can be spoken. While none listens it keeps nothing and
// sends nothing.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

class QWidget;

namespace platform::qt {

class EditBoxModel;

class EditBoxAnnouncer {
public:
    EditBoxAnnouncer(QWidget& box, const EditBoxModel& model);

    // The model's change listener: notes a change about to be made.
    void TextChanging(int position, QStringView removed, QStringView inserted);
    // Sends what changed since the last call: the text changes noted, then
    // the caret and the selection where they moved.
    void Announce();

private:
    struct Change {
        int position;
        QString removed;
        QString inserted;
    };

    QWidget& box_;
    const EditBoxModel& model_;
    std::vector<Change> changes_;
    int cursor_ = 0;
    int selectionStart_ = 0;
    int selectionEnd_ = 0;
};

}  // namespace platform::qt
