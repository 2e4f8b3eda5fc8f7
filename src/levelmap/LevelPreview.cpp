#include "levelmap/LevelPreview.h"

#include "board/level/LevelFile.h"
#include "board/level/LevelSource.h"
#include "engine/base/Log.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeNotices.h"

std::optional<LevelPreview> LevelPreview::MapReader(const std::string& mapName, int type) {
    try {
        const LevelFile file = LevelFile::read(LevelSource::bundleOf(type), mapName);
        const ChildMap& board = file.first();
        return LevelPreview{board.Type, board.Type == GameMode::Clear ? board.info : List<Goal>(), file.furtherCount(),
                            file.boards.first().board};
    } catch (const Error& error) {
        logs::error("level {} cannot be read: {}", mapName, error.what());
        home().notices().showTip("关卡暂时无法打开", 2);
        return std::nullopt;
    }
}
