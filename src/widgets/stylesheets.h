#pragma once
// The fixed style sheets of the on/off buttons, once. The blanks inside the
// texts are part of them.

namespace StyleSheet {

// Switch on: green, 3 px corners.
inline constexpr char SwitchOn[] =
    "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    border: 1px solid rgb(50,50,50);    "
    "background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, "
    "49);}QToolButton:pressed{    background-color: rgb(49, 100, 49);}";

// Switch off: dark, 3 px corners.
inline constexpr char SwitchOff[] =
    "QToolButton{    border: 1px solid rgb(40,40,40);    border-radius: 3px;    color: rgb(150,150,150);    "
    "background-color: rgba(83, 26, 26,0);}QToolButton:hover{    border: 1px solid "
    "rgb(150,150,150);}QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";

// Toggle on and send post-fader: green, 2 px corners.
inline constexpr char ToggleOn[] =
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, "
    "49);}QToolButton:pressed{    background-color: rgb(49, 100, 49);}";

// Toggle off: light.
inline constexpr char ToggleOff[] =
    "QToolButton{   border: 1px solid rgba(255,255,255,30);    border-radius: 3px;    color: "
    "rgba(255,255,255,180);    background-color: rgba(255,255,255,30);}QToolButton:hover{border: 1px solid "
    "rgba(255,255,255,180);    background-color: rgba(255,255,255,200);    color: rgb(0, 0, "
    "0);}QToolButton:pressed{    border: 1px solid rgba(255,255,255,180);    background-color: "
    "rgba(255,255,255,200);    color: rgb(0,0,0);}";

// Send pre-fader: transparent, 2 px corners.
inline constexpr char SendPre[] =
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    "
    "background-color: rgba(222, 222, 222,0);}QToolButton:hover{    border: 1px solid "
    "rgb(150,150,150);}QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";

// Send post-fader is the green 2 px look.
inline constexpr const char *SendPost = ToggleOn;

}  // namespace StyleSheet
