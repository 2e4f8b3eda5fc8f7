/*
 * Loads the materials of the pieces by asset name, either singly or as numbered lists.
 * MaterialsInstantiate has to run before a piece is dressed, since the lists are empty until then.
 * The strings are parts of asset paths, so their spelling has to follow the assets.
 */
#include "board/spawn/MaterialsPool.h"

#include <fmt/format.h>

namespace {

Material named(std::string_view name) {
    return Material::load(fmt::format("Materials/Jewels/{}", name));
}

// Both ends are included: "Ice" from 1 to 5 loads five materials, and Ice1 gets index 0.
List<Material> numbered(std::string_view prefix, int first, int last) {
    List<Material> materials;
    for (int number = first; number <= last; ++number) materials.add(named(fmt::format("{}{}", prefix, number)));
    return materials;
}

}  // namespace

void MaterialsPool::MaterialsInstantiate() {
    // Seven colours with five variants each make 35 entries; the soap bubble of colour 2 is number
    // 2 * 5 + 4 = 14.
    JewelMaterial = numbered("", 0, 34);
    QiqiuMaterial = numbered("qiqiu", 0, 6);
    PinggaiMaterial = numbered("Pinggai", 1, 3);
    IceMaterial = numbered("Ice", 1, 5);
    HoneyMaterial = numbered("honey", 1, 3);
    HoneyEggMaterial = numbered("honey_egg", 1, 3);
    MagicBoxMaterial = numbered("MagicBox", 1, 2);
    // Here the index is one less than the asset's number: colour 5 with 5 lives has index 29 and
    // shows ChainBox30.
    ChainMaterial = numbered("ChainBox", 1, 30);
    Chain_BMaterial = numbered("ChainBox_B", 1, 3);
    Soda = numbered("Soda", 1, 2);
    JamBottle = numbered("JamBottle", 1, 2);
    Guanzi = numbered("Guanzi", 1, 1);
    Lock = named("lock");
    Eighth = named("99");
    Shaoping = named("Shaoping");
    Iron = named("Iron");
    A_To_B_Satrt = named("A_To_B_Satrt");
    A_To_B_End = named("A_To_B_End");
    Foam = named("Foam");
    Gold = named("Gold");
    Gold_B = named("Gold_B");
    Guo = named("Guo");
    Monster = named("Owl");
    Magic = named("35");
    Six = named("36");
    Dark = named("Owl_Dark");
    Yaosi = named("key");
    TengMan = named("ChainBox_B_Line");
}
