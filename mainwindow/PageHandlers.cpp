// Placeholders until the weight, year and travel pages and the explanation buttons are built.
#include "mainwindow/MainWindow.h"
