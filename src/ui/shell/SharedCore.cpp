/*
 * Fills a CoreInstances with the process-wide shared catalogue, liked stores, contents, names and
 * downloader. It also sets the fixed section orders: home shows handwriting, classic and the
 * collection, and search shows all, handwriting and classic.
 */
#include "shell/SharedCore.h"

#include "catalog/ContentManager.h"
#include "catalog/FontLibraryViewModel.h"
#include "catalog/SystemNameMap.h"
#include "fonts/FontDownloader.h"
#include "stores/LikeManager.h"

namespace copybook::ui {

CoreInstances sharedCoreInstances() {
    CoreInstances core;
    core.catalogue = &FontLibraryViewModel::shared();
    core.likedFonts = &likedFonts();
    core.likedTexts = &likedTexts();
    core.contents = &ContentManager::shared();
    core.names = &SystemNameMap::shared();
    core.downloader = &FontDownloader::shared();
    core.homeSections = {HZFontSection::handwriting(), HZFontSection::classic(), HZFontSection::myCollection()};
    core.searchSections = {HZFontSection::all(), HZFontSection::handwriting(), HZFontSection::classic()};
    return core;
}

}  // namespace copybook::ui
