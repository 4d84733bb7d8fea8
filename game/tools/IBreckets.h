#pragma once
// Where a placed bracket is announced: the gorilla's page, which hands it on to the rows of
// teeth. num is the tooth's place in its row (0 to 5), side true for the top row.

namespace game::tools {

class IBreckets {
  public:
    virtual ~IBreckets() = default;
    virtual void SetBrecket(int num, bool side) = 0;
};

}  // namespace game::tools
