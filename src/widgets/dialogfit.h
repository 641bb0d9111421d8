#pragma once
// Fixed-size dialogs whose forms place their content by hand: in a larger font
// than the form was drawn for, the content's rows need more height than the
// fixed size leaves them.

class QWidget;

namespace DialogFit {
// `content` is placed inside `frame`, which fills the fixed `dialog`. When the
// content's layout asks for more height than the frame shows, the content takes
// that height and the frame and the dialog grow by what was missing; the margin
// below the content is the one beside it. Nothing shrinks.
void growToContent(QWidget *dialog, QWidget *frame, QWidget *content);
}  // namespace DialogFit
