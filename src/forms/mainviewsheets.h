#pragma once
// Style sheets of the console page's own form parts (its page rule, the centre
// panel and its title bar); the parts it shares with the expander unit pages
// are in containersheets.h.

namespace MainViewSheet {

// The form adds ContainerSheet::LineEdits after it.
inline constexpr char Page[] =
    "QWidget#MainView\n{\n\tbackground-color: rgb(60, 60, 60);\n}\n\n";

// The centre panel; the form adds the chooser sheet after it.
inline constexpr char CentrePanel[] =
    "QWidget#widget_view{\n\tbackground-color: rgb(83, 51, 32);\n\tbackground-color: rgb(60, 60,60);\n\tborder:1px "
    "solid rgb(100,100,100);\n\tborder-radius:6px;\n}\n\n";

inline constexpr char BlackLine[] = "color: rgb(0, 0, 0);";

inline constexpr char HomeButton[] =
    "QPushButton\n{\n\tborder-image: url(:/new/prefix1/image/return.png);\n}\nQPushButton:hover\n{\n\t\n\tborder-image: "
    "url(:/new/prefix1/image/home_horver.png);\n}\n";

inline constexpr char Title[] = "QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n\n}";

}  // namespace MainViewSheet
