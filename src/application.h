#pragma once
// Program start: single instance, locale codec, crash handler, model choice, event loop.
int runApplication(int argc, char *argv[]);
// Before the application object: the pages paint with the raster engine only,
// so the window system needs no OpenGL (on X11 that skips loading a GL driver,
// about 50 MB of a software renderer's libraries on a machine without one).
void prepareWindowSystem();
