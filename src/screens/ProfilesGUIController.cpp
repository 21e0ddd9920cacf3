#include "screens/ProfilesGUIController.hpp"

#include "config/Catalog.hpp"
#include "config/Profiles.hpp"
#include "config/StaticStrings.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

namespace {
constexpr Color CURRENT_NAME{1, 0.84f, 0.22f, 1};
/// Where the next letter typed goes.
const char* const CURSOR = "_";

void setLabel(GameObject* object, const std::string& text) {
    if (UIText* label = object ? object->getComponent<UIText>() : nullptr) label->setText(text);
}

void setShown(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void setSwatch(GameObject* object, int color) {
    if (UIImage* image = object ? object->getComponent<UIImage>() : nullptr)
        image->setColor(ProfilesGUIController::COLORS[static_cast<std::size_t>(color)]);
}

void setTextEntry(bool on) {
    if (Engine::exists()) Engine::instance().input().setTextEntry(on);
}

std::size_t letterCount(const std::string& name) {
    std::size_t letters = 0;
    for (char c : name)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++letters;
    return letters;
}

/// `name` less its last letter (a whole UTF-8 sequence).
std::string withoutLastLetter(std::string name) {
    while (!name.empty()) {
        const auto c = static_cast<unsigned char>(name.back());
        name.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
    return name;
}
} // namespace

const std::array<Color, 6> ProfilesGUIController::COLORS = {
    Color{0.91f, 0.27f, 0.24f, 1}, Color{0.22f, 0.55f, 0.95f, 1}, Color{0.3f, 0.78f, 0.33f, 1},
    Color{0.98f, 0.76f, 0.18f, 1}, Color{0.66f, 0.38f, 0.9f, 1},  Color{0.98f, 0.55f, 0.2f, 1}};

ProfilesGUIController::ProfilesGUIController() {
    for (int profile = 1; profile <= ROWS; ++profile) {
        const std::string n = std::to_string(profile);
        callable("Play" + n, [this, profile] { Play(profile); });
        callable("Rename" + n, [this, profile] { Rename(profile); });
        callable("AskDelete" + n, [this, profile] { AskDelete(profile); });
    }
    for (std::size_t index = 0; index < Profiles::suggestedNames().size(); ++index)
        callable("PickName" + std::to_string(index), [this, index] { PickName(index); });
    for (int color = 0; color < Profiles::COLORS; ++color)
        callable("PickColor" + std::to_string(color), [this, color] { PickColor(color); });
    callable("Delete", [this] { Delete(); });
    callable("CancelDelete", [this] { CancelDelete(); });
    callable("SaveName", [this] { SaveName(); });
    callable("CancelName", [this] { CancelName(); });
    callable("Back", [this] { Back(); });
    callable("CloseProfiles", [this] { CloseProfiles(); });
}

void ProfilesGUIController::onEnable() {
    setShown(NameGUI, false);
    setShown(ConfirmGUI, false);
    showRows();
}

void ProfilesGUIController::onDisable() {
    setTextEntry(false);
}

void ProfilesGUIController::update() {
    if (NameGUI && NameGUI->activeSelf() && Engine::exists()) typed(Engine::instance().input().takeTyped());
}

void ProfilesGUIController::Play(int profile) {
    Profiles profiles;
    if (!profiles.exists(profile)) {
        openNameScreen(profile);
        return;
    }
    profiles.use(profile);
    showRows();
    if (onProfileChanged) onProfileChanged();
}

void ProfilesGUIController::Rename(int profile) {
    if (Profiles().exists(profile)) openNameScreen(profile);
}

void ProfilesGUIController::AskDelete(int profile) {
    m_deleting = profile;
    setLabel(Question, Catalog::fill(StaticStrings::deletePlayerQuestionText, Profiles().name(profile)));
    setShown(ConfirmGUI, true);
}

void ProfilesGUIController::Delete() {
    if (!ConfirmGUI || !ConfirmGUI->activeSelf() || m_deleting == 0) return;
    setShown(ConfirmGUI, false);
    Profiles().remove(std::exchange(m_deleting, 0));
    showRows();
    if (onProfileChanged) onProfileChanged();
}

void ProfilesGUIController::CancelDelete() {
    m_deleting = 0;
    setShown(ConfirmGUI, false);
}

void ProfilesGUIController::PickName(std::size_t index) {
    const auto& names = Profiles::suggestedNames();
    if (index < names.size()) m_name = names[index];
    showName();
}

void ProfilesGUIController::PickColor(int color) {
    if (color >= 0 && color < Profiles::COLORS) m_color = color;
    showName();
}

void ProfilesGUIController::SaveName() {
    if (m_editing == 0) return;
    Profiles profiles;
    profiles.save(m_editing, m_name, m_color);
    profiles.use(m_editing);
    m_editing = 0;
    setTextEntry(false);
    setShown(NameGUI, false);
    showRows();
    if (onProfileChanged) onProfileChanged();
}

void ProfilesGUIController::CancelName() {
    m_editing = 0;
    setTextEntry(false);
    setShown(NameGUI, false);
}

void ProfilesGUIController::Back() {
    if (ConfirmGUI && ConfirmGUI->activeSelf())
        CancelDelete();
    else if (NameGUI && NameGUI->activeSelf())
        CancelName();
    else
        CloseProfiles();
}

void ProfilesGUIController::CloseProfiles() {
    gameObject().setActive(false);
    setShown(returnScreen, true);
}

void ProfilesGUIController::openNameScreen(int profile) {
    Profiles profiles;
    m_editing = profile;
    m_name = profiles.exists(profile) ? profiles.name(profile) : Profiles::suggestedNames()[profile - 1];
    m_color = profiles.color(profile);
    setShown(NameGUI, true);
    setTextEntry(true);
    showName();
}

void ProfilesGUIController::showRows() {
    Profiles profiles;
    for (int profile = 1; profile <= ROWS; ++profile) {
        const Row& row = Rows[static_cast<std::size_t>(profile - 1)];
        const bool exists = profiles.exists(profile);
        const bool current = profiles.current() == profile;
        setShown(row.Swatch, exists);
        setSwatch(row.Swatch, profiles.color(profile));
        setLabel(row.Name, exists ? profiles.name(profile) : "");
        if (UIText* name = row.Name ? row.Name->getComponent<UIText>() : nullptr)
            name->setColor(current ? CURRENT_NAME : Color::white());
        setLabel(row.PlayCaption, Catalog::text(!exists   ? StaticStrings::newPlayerText
                                                : current ? StaticStrings::playingText
                                                          : StaticStrings::playAsText));
        setShown(row.RenameButton, exists);
        setShown(row.DeleteButton, exists);
    }
}

void ProfilesGUIController::showName() {
    const bool full = letterCount(m_name) >= Profiles::MAX_NAME;
    setLabel(NameField, m_name + (full ? "" : CURSOR));
    setSwatch(NameSwatch, m_color);
}

void ProfilesGUIController::typed(const std::string& text) {
    if (text.empty()) return;
    for (char c : text) {
        if (c == '\b')
            m_name = withoutLastLetter(m_name);
        else if (letterCount(m_name + c) <= Profiles::MAX_NAME && !(m_name.empty() && c == ' '))
            m_name += c;
    }
    showName();
}
