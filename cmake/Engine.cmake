# The engine: our platform layer, a library of every .cpp under engine/. It
# knows nothing of the game, so the project names it here and not in engine/.
brindlemoor_library(brindlemoor_engine DIR ${PROJECT_SOURCE_DIR}/engine
  DEPS PkgConfig::EGL PkgConfig::GLESV2 PkgConfig::SDL2 PkgConfig::SDL2_MIXER PkgConfig::PNG PkgConfig::TIFF
       PkgConfig::FREETYPE PkgConfig::FONTCONFIG PkgConfig::PUGIXML ZLIB::ZLIB
       nlohmann_json::nlohmann_json Threads::Threads brindlemoor_jni_headers ${CMAKE_DL_LIBS})
