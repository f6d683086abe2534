#ifndef APP_FORMS_MAIN_IMAGES_H
#define APP_FORMS_MAIN_IMAGES_H

// The main window's image list: 36 glyphs of 16 x 16 pixels, drawn in
// code, at the indexes that the window's actions and pages name (0 pin,
// 1 roller, 2 fixed, 3 exit, 4 simple supports, 5 uniform, 6 linearly
// variable, 7 concentrated, 8 standard loads, 9 analyze, 10 analyze while
// busy, 11 custom support, 12 gusset, 13 plies, 14 flip, 15 double member,
// 16 missing chord, 17 remove, 18 properties, 19 about, 20 zoom out,
// 21 zoom all, 22 zoom in, 23 regenerate, 24 open, 25 save, 26 save as,
// 27 full trim, 28 missing web, 29 new, 30 design consideration,
// 31 file name, 32 duration factor, 33 deflection criteria,
// 34 concentrated live load, 35 user's guide).

class QObject;
class QPixmap;

namespace vcl {
class ImageList;
}

vcl::ImageList* make_main_images(QObject* parent);

// The about box's picture: a joist on its supports, 76 pixels wide.
QPixmap make_about_picture();

// The number of glyphs.
constexpr int main_image_count = 36;

#endif
