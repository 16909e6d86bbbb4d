#pragma once

namespace VL {

class Image;

/// The expression that a stand picture has by itself.
constexpr int NormalFaceID = 11;

/// Gives `image` the face that is laid over a stand picture. False when there is none to show.
bool SetCharacterFaceImage(Image& image, int id, int imageVer, int imageFace);

}  // namespace VL
