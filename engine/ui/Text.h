#pragma once
// A UI text: a string drawn in the element's rectangle with a font size (in canvas units),
// colour and alignment.
//
// Scene files: { "type": "Text", "text": "200", "fontSize": 48, "color": [1, 1, 1, 1],
// "alignment": "MiddleCenter" }. Alignments: UpperLeft, UpperCenter, UpperRight, MiddleLeft,
// MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }

    void Read(const Settings& s) override;

  private:
    std::string text_;
    int fontSize_ = 32;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
