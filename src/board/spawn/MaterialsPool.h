#pragma once

#include "board/Kinds.h"
#include "engine/base/List.h"
#include "engine/render/Material.h"

/// The looks of all pieces. A list of a layered obstacle is indexed by lives - 1 unless it says otherwise.
struct MaterialsPool {
    enum class Variant { Plain = 0, Bomb = 1, SoapBubble = 4 };
    static constexpr int variantsPerColour = 5;

    List<Material> JewelMaterial;
    List<Material> QiqiuMaterial;    ///< Balloons, by colour.
    List<Material> PinggaiMaterial;  ///< Bottle caps, by steps - 1.
    List<Material> HoneyMaterial;    ///< Covers, by lives - 2.
    List<Material> ChainMaterial;    ///< By colour * 5 + lives - 1.
    List<Material> MagicBoxMaterial;
    List<Material> IceMaterial, HoneyEggMaterial, Chain_BMaterial, Soda, JamBottle;
    List<Material> Guanzi;  ///< Jar.
    Material Lock, Eighth, Iron, A_To_B_Satrt, A_To_B_End, Foam, Monster, Magic, Six, Dark;
    Material Shaoping;  ///< Flask.
    Material Gold;      ///< Drop target.
    Material Gold_B;    ///< Drop target of the second kind.
    Material Guo;       ///< Pot.
    Material Yaosi;     ///< Key.
    Material TengMan;   ///< Vine.

    void MaterialsInstantiate();

    /// The eighth colour has one look only.
    const Material& jewel(int colour, Variant variant = Variant::Plain) const {
        return colour == Colour::Eighth ? Eighth : JewelMaterial[colour * variantsPerColour + codeOf(variant)];
    }
};

/// The pool of `JewelSpawner::spawn`.
const MaterialsPool& pieceMaterials();
