#pragma once

namespace Vek {

// Qt's own PNG decoder for the program's pictures, offered as a format
// handler of the program. Qt otherwise asks every installed image plug-in
// whether it reads PNG, loading each of them and the libraries they need,
// at the first icon or style sheet picture.
class tcPictureFormatPng
{
public:
    // Once, before the first picture is read; again does nothing.
    static void install();
};

} // namespace Vek
