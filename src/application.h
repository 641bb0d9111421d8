#pragma once
// Program start: single instance, locale codec, crash handler, model choice, event loop.
int runApplication(int argc, char *argv[]);
