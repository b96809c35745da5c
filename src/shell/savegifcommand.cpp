#include "shell/savegifcommand.h"

#include "document/infofile.h"
#include "imaging/picturefile.h"
#include "mappicture/maprenderer.h"
#include "shell/documentmessages.h"
#include "shell/pudmapview.h"
#include "shell/savegifdialog.h"
#include "shell/shelldialogs.h"

namespace tarnwick {

namespace {

// Writes `picture` to `path` in the format the path calls for; shows the
// failure and returns false.
bool WritePicture(const gfx::Surface& picture, const std::string& path, ShellDialogs& dialogs,
                  QWidget* parent) {
    const PictureWriteStatus written = WritePictureFile(picture, path);
    if (written) return true;
    switch (written.Stage()) {
        case PictureFileStage::kFormat:
            dialogs.ShowMessage(parent,
                                TranslatedMessage(QString::fromLatin1(kMsgErrorMakingPicture)));
            break;
        case PictureFileStage::kCapture:
            dialogs.ShowMessage(parent,
                                TranslatedMessage(QString::fromLatin1(kMsgErrorCreatingPicture)));
            break;
        case PictureFileStage::kWrite:
            // Unlike the other failures this one has no text of its own; saying
            // nothing would pass a missing file off as saved.
            dialogs.ShowMessage(parent,
                                TranslatedMessage(FromLocalPath(CouldNotOpenMessage(path))));
            break;
    }
    return false;
}

}  // namespace

std::string ProposedGifName(const std::string& mapFileName) {
    std::string name = ProposedInfoFileName(mapFileName);
    name.resize(name.size() - 4);  // ".txt"
    return name + ".gif";
}

int ScreenSizeSide(int shownSide) {
    return shownSide > 0 ? shownSide & ~1 : 0;
}

std::optional<std::string> RunSaveGifCommand(CPudMapView& view, ShellDialogs& dialogs,
                                             QWidget* parent, const QString& folder) {
    const PudMap* map = view.Document().GetMap();
    if (map == nullptr) return std::nullopt;
    const std::optional<std::string> path =
        dialogs.RunSaveGifDialog(parent, folder, ProposedGifName(map->fileName));
    if (!path) return std::nullopt;
    int side = SaveGifPictureSize(SaveGifSizeChoice());
    // What the user sees: device pixels, which a scaled display has more of.
    if (side == 0) side = ScreenSizeSide(view.ShownPictureSide());
    // Drawn exactly as the view draws itself, into rectangles of its own so
    // that the pointer read-out keeps describing the screen.
    HoverRects scratch;
    const gfx::Surface picture = MapRenderer::ComposePicture(
        view.TerrainPicture(), *map, side,
        RenderOptions{view.Document().GetViewMode(), view.MarkerScheme()}, scratch);
    if (picture.Empty()) {
        dialogs.ShowMessage(parent,
                            TranslatedMessage(QString::fromLatin1(kMsgErrorCreatingPicture)));
        return path;
    }
    WritePicture(picture, *path, dialogs, parent);
    return path;
}

}  // namespace tarnwick
