#pragma once

class JewelObj;

/// Shaoping: the flask that throws out pieces of the eighth colour.
namespace Flasks {

/// A clear beside `obj`, one of the flask's squares. A flask counts one a pass, and the third sets it off.
void ShaopingBrokenAround(const JewelObj& obj);

}  // namespace Flasks
