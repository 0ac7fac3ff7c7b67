#pragma once

#include <functional>

namespace kav {

class Scene;
struct StoreProduct;

// The store's purchase sheet over the whole game: the product, its price, Buy and Cancel. `answer` runs once, with
// true for Buy; a sheet taken away with the scene answers false.
//   StoreSheet            dim backdrop that takes every tap behind the sheet
//     Card                [0] Store  [1] Title  [2] Price  [3] Cancel  [4] Buy
void showPurchaseSheet(Scene& scene, const StoreProduct& product, std::function<void(bool confirmed)> answer);

}  // namespace kav
