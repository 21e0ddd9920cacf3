// Calls each library of a web-libs prefix once, under Node.js: web-libs-check.js WAV OGG PNG TTF.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <box2d/box2d.h>
#include <emscripten.h>
#include <clipper.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sqlite3.h>
#include <zlib.h>
#include <zstd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string wavPath, oggPath, pngPath, fontPath;

std::vector<char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Sdl : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "emscripten");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS | SDL_INIT_TIMER), 0)
            << SDL_GetError();
    }
};

TEST_F(Sdl, RendersIntoAWindowAndDeliversEvents) {
    SDL_Window* window = SDL_CreateWindow("check", 0, 0, 32, 16, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    EXPECT_EQ(SDL_RenderClear(renderer), 0);
    SDL_RenderPresent(renderer);

    SDL_Event sent{};
    sent.type = SDL_USEREVENT;
    sent.user.code = 42;
    ASSERT_EQ(SDL_PushEvent(&sent), 1);
    SDL_Event got{};
    bool seen = false;
    while (SDL_PollEvent(&got))
        seen = seen || (got.type == SDL_USEREVENT && got.user.code == 42);
    EXPECT_TRUE(seen);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

TEST_F(Sdl, ImageSavesAndLoadsPngs) {
    SDL_Surface* drawn = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(drawn, nullptr);
    SDL_FillRect(drawn, nullptr, SDL_MapRGBA(drawn->format, 10, 200, 30, 255));
    std::vector<char> buffer(4096);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    ASSERT_EQ(IMG_SavePNG_RW(drawn, out, 0), 0) << IMG_GetError();
    const auto size = SDL_RWtell(out);
    SDL_RWclose(out);

    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(buffer.data(), static_cast<int>(size)), 1);
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<Uint32*>(rgba->pixels)[5], rgba->format, &r, &g, &b, &a);
    EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{10, 200, 30, 255}));

    SDL_Surface* asset = IMG_Load(pngPath.c_str());
    ASSERT_NE(asset, nullptr) << pngPath << ": " << IMG_GetError();
    EXPECT_GT(asset->w, 0);
    for (SDL_Surface* s : {drawn, loaded, rgba, asset})
        SDL_FreeSurface(s);
}

TEST_F(Sdl, TtfRendersText) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 16);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Hopland", SDL_Color{255, 255, 255, 255});
    ASSERT_NE(text, nullptr) << TTF_GetError();
    EXPECT_GT(text->w, 30);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    TTF_Quit();
}

double loudestPumpedSample() {
    return std::stod(emscripten_run_script_string("String(pumpAudio())"));
}

TEST_F(Sdl, MixerDecodesWavAndOggFromMemoryAndPlaysThem) {
    ASSERT_EQ(Mix_Init(MIX_INIT_OGG), MIX_INIT_OGG) << Mix_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    for (const std::string& path : {wavPath, oggPath}) {
        const std::vector<char> bytes = readFile(path);
        ASSERT_FALSE(bytes.empty()) << path;
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        ASSERT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        // Half a second of 16-bit stereo at 22050 Hz.
        EXPECT_NEAR(chunk->alen, 44100, 4096) << path;
        EXPECT_LT(loudestPumpedSample(), 0.01) << "silence before playing";
        ASSERT_EQ(Mix_PlayChannel(0, chunk, 0), 0) << Mix_GetError();
        // The tone peaks at a quarter of full scale.
        EXPECT_NEAR(loudestPumpedSample(), 0.24, 0.05) << path;
        Mix_HaltChannel(0);
        Mix_FreeChunk(chunk);
    }
    const std::vector<char> ogg = readFile(oggPath);
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size())), 1);
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG);
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
}

TEST(Box2d, ABoxFallsUnderGravity) {
    b2World world(b2Vec2(0.0f, -10.0f));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(0.0f, 10.0f);
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    body->CreateFixture(&box, 1.0f);
    for (int i = 0; i < 60; ++i)
        world.Step(1.0f / 60.0f, 8, 3);
    EXPECT_NEAR(body->GetPosition().y, 5.0f, 0.2f);
}

TEST(Pugixml, ParsesAndThrowsOnBadXPath) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<map width='3'><layer name='ground'/></map>"));
    EXPECT_EQ(doc.child("map").attribute("width").as_int(), 3);
    EXPECT_STREQ(doc.select_node("//layer").node().attribute("name").value(), "ground");
    EXPECT_THROW(doc.select_node("//["), pugi::xpath_exception);
}

TEST(Sqlite, QueriesAnInMemoryDatabase) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "CREATE TABLE t(v); INSERT INTO t VALUES (2), (40);", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT sum(v) FROM t", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 42);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(sqlite3_threadsafe(), 0);
}

const std::string text(2000, 'h');

TEST(Compression, ZlibRoundTrips) {
    std::vector<Bytef> packed(compressBound(text.size()));
    uLongf packedSize = packed.size();
    ASSERT_EQ(compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(text.data()), text.size()),
              Z_OK);
    EXPECT_LT(packedSize, 100u);
    std::string back(text.size(), '\0');
    uLongf backSize = back.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(back.data()), &backSize, packed.data(), packedSize), Z_OK);
    EXPECT_EQ(back, text);
}

TEST(Compression, ZstdRoundTrips) {
    std::vector<char> packed(ZSTD_compressBound(text.size()));
    const size_t packedSize = ZSTD_compress(packed.data(), packed.size(), text.data(), text.size(), 3);
    ASSERT_FALSE(ZSTD_isError(packedSize));
    std::string back(text.size(), '\0');
    EXPECT_EQ(ZSTD_decompress(back.data(), back.size(), packed.data(), packedSize), text.size());
    EXPECT_EQ(back, text);
}

TEST(Clipper, OffsetsASquareAndThrowsOnHugeCoordinates) {
    ClipperLib::ClipperOffset offset;
    offset.AddPath({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths grown;
    offset.Execute(grown, 1.0);
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_DOUBLE_EQ(std::abs(ClipperLib::Area(grown[0])), 144.0);

    ClipperLib::Clipper clipper;
    const ClipperLib::cInt huge = 0x7FFFFFFFFFFFFFFF;
    EXPECT_THROW(clipper.AddPath({{0, 0}, {huge, 0}, {0, 1}}, ClipperLib::ptSubject, true),
                 ClipperLib::clipperException);
}

struct Counter {
    virtual ~Counter() = default;
    virtual int next() = 0;
};

struct MockCounter : Counter {
    MOCK_METHOD(int, next, (), (override));
};

TEST(Gmock, MocksAndMatches) {
    MockCounter counter;
    EXPECT_CALL(counter, next()).WillOnce(::testing::Return(7));
    EXPECT_EQ(counter.next(), 7);
    EXPECT_THAT((std::vector<int>{1, 2}), ::testing::ElementsAre(1, 2));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: web-libs-check.js WAV OGG PNG TTF\n");
        return 2;
    }
    wavPath = argv[1];
    oggPath = argv[2];
    pngPath = argv[3];
    fontPath = argv[4];
    return RUN_ALL_TESTS();
}
