#include "templates/TextCatalogs.hpp"

namespace {
// English, Spanish, German, French, Portuguese. The English column is the key and what English
// shows; keep each row's translations about as long as the boxes allow (see the screenshots).
constexpr CatalogRow ROWS[] = {
    // The coin store.
    {"Coins", "Monedas", "Münzen", "Pièces", "Moedas"},
    {"coins", "monedas", "Münzen", "pièces", "moedas"},
    {"Watch Video", "Ver vídeo", "Video ansehen", "Voir la vidéo", "Ver vídeo"},
    {"Strawberry", "Fresa", "Erdbeere", "Fraise", "Morango"},
    {"Lollipop", "Piruleta", "Lutscher", "Sucette", "Pirulito"},
    {"Shield", "Escudo", "Schild", "Bouclier", "Escudo"},
    {"Show hidden blocks", "Ver bloques ocultos", "Versteckte Blöcke", "Blocs cachés", "Ver blocos ocultos"},
    {"Purchase complete!", "¡Compra realizada!", "Kauf abgeschlossen!", "Achat effectué !",
     "Compra concluída!"},
    {"Not enought coins!", "¡Monedas insuficientes!", "Nicht genug Münzen!", "Pas assez de pièces !",
     "Moedas insuficientes!"},
    // The cookies notice.
    {"Cookies", "Cookies", "Cookies", "Cookies", "Cookies"},
    {"We use device IDs to personalize content and ads to offer functionality and analyze social media "
     "movement. Such identifiers and other information from your device we provide to social, advertising "
     "and analytical partners.",
     "Usamos identificadores del dispositivo para personalizar el contenido y los anuncios, ofrecer "
     "funciones y analizar el uso de las redes sociales. Compartimos estos identificadores y otros datos "
     "de tu dispositivo con socios de redes sociales, publicidad y análisis.",
     "Wir nutzen Gerätekennungen, um Inhalte und Werbung zu personalisieren, Funktionen anzubieten und "
     "die Nutzung sozialer Medien zu analysieren. Diese Kennungen und weitere Daten deines Geräts geben "
     "wir an Partner für soziale Medien, Werbung und Analyse weiter.",
     "Nous utilisons les identifiants de l'appareil pour personnaliser le contenu et les publicités, "
     "proposer des fonctions et analyser l'usage des réseaux sociaux. Nous transmettons ces identifiants "
     "et d'autres données de votre appareil à nos partenaires sociaux, publicitaires et d'analyse.",
     "Usamos identificadores do dispositivo para personalizar conteúdos e anúncios, oferecer funções e "
     "analisar o uso das redes sociais. Compartilhamos esses identificadores e outros dados do seu "
     "dispositivo com parceiros de redes sociais, publicidade e análise."},
    {"Read more", "Leer más", "Mehr lesen", "En savoir plus", "Saiba mais"},
    {"OK", "Aceptar", "OK", "OK", "OK"},
    {"Privacy policy", "Privacidad", "Datenschutz", "Confidentialité", "Privacidade"},
    // The level's screens.
    {"Get Ready!\nLevel", "¡Prepárate!\nNivel", "Mach dich bereit!\nLevel", "Prépare-toi !\nNiveau",
     "Prepare-se!\nNível"},
    {"Loading...", "Cargando...", "Lädt...", "Chargement...", "Carregando..."},
    {"PAUSED", "PAUSA", "PAUSE", "PAUSE", "PAUSA"},
    {"TIMEOUT", "SIN TIEMPO", "ZEIT UM", "TEMPS ÉCOULÉ", "TEMPO ESGOTADO"},
    {"YOU DIED !", "¡HAS MUERTO!", "DU BIST TOT!", "TU ES MORT !", "VOCÊ MORREU!"},
    {"LEVEL COMPLETE", "NIVEL SUPERADO", "LEVEL GESCHAFFT", "NIVEAU RÉUSSI", "NÍVEL CONCLUÍDO"},
    {"GAME FINISHED", "JUEGO TERMINADO", "SPIEL BEENDET", "JEU TERMINÉ", "JOGO CONCLUÍDO"},
    {"Score:", "Puntos:", "Punkte:", "Score :", "Pontos:"},
    {"HIGHSCORE:", "RÉCORD:", "REKORD:", "RECORD :", "RECORDE:"},
    {"NEW HIGHSCORE!!!", "¡¡¡NUEVO RÉCORD!!!", "NEUER REKORD!!!", "NOUVEAU RECORD !!!", "NOVO RECORDE!!!"},
    {"Time:", "Tiempo:", "Zeit:", "Temps :", "Tempo:"},
    {"Coins:", "Monedas:", "Münzen:", "Pièces :", "Moedas:"},
    {"Hurry Up!!!", "¡¡¡Date prisa!!!", "Beeil dich!!!", "Vite !!!", "Depressa!!!"},
    {"Level {} cannot be played.", "No se puede jugar el nivel {}.", "Level {} kann nicht gespielt werden.",
     "Le niveau {} ne peut pas être joué.", "O nível {} não pode ser jogado."},
    // The rate dialog.
    {"Do you like this game?\nPlease rate it 5 stars :-)", "¿Te gusta este juego?\nDale 5 estrellas :-)",
     "Gefällt dir das Spiel?\nBitte gib ihm 5 Sterne :-)", "Tu aimes ce jeu ?\nDonne-lui 5 étoiles :-)",
     "Gostou deste jogo?\nDê 5 estrelas :-)"},
    {"Later", "Luego", "Später", "Plus tard", "Depois"},
    {"Never", "Nunca", "Nie", "Jamais", "Nunca"},
    // The menu.
    {"PLAY", "JUGAR", "SPIELEN", "JOUER", "JOGAR"},
    {"World", "Mundo", "Welt", "Monde", "Mundo"},
    {"Meadow", "Pradera", "Wiese", "Prairie", "Campina"},
    {"Desert", "Desierto", "Wüste", "Désert", "Deserto"},
    {"Snow", "Nieve", "Schnee", "Neige", "Neve"},
    {"Volcano", "Volcán", "Vulkan", "Volcan", "Vulcão"},
    // The options.
    {"Store", "Tienda", "Shop", "Boutique", "Loja"},
    {"Options", "Opciones", "Optionen", "Options", "Opções"},
    {"OPTIONS", "OPCIONES", "OPTIONEN", "OPTIONS", "OPÇÕES"},
    {"Music", "Música", "Musik", "Musique", "Música"},
    {"Effects", "Efectos", "Effekte", "Effets", "Efeitos"},
    {"Full screen", "Pantalla completa", "Vollbild", "Plein écran", "Tela cheia"},
    {"On-screen controls", "Botones en pantalla", "Bildschirmtasten", "Touches à l'écran", "Botões na tela"},
    {"On", "Sí", "An", "Oui", "Sim"},
    {"Off", "No", "Aus", "Non", "Não"},
    {"Reset progress", "Borrar todo", "Alles löschen", "Tout effacer", "Apagar tudo"},
    {"Erase coins, scores, stars\nand unlocked levels?", "¿Borrar monedas, puntos, estrellas\ny niveles?",
     "Münzen, Punkte, Sterne und\nfreie Level löschen?", "Effacer pièces, scores, étoiles\net niveaux ?",
     "Apagar moedas, pontos, estrelas\ne níveis?"},
    {"Progress erased", "Progreso borrado", "Fortschritt gelöscht", "Progression effacée",
     "Progresso apagado"},
    {"Yes", "Sí", "Ja", "Oui", "Sim"},
    {"No", "No", "Nein", "Non", "Não"},
    {"Back", "Volver", "Zurück", "Retour", "Voltar"},
    {"Language", "Idioma", "Sprache", "Langue", "Idioma"},
    {"Automatic", "Automático", "Automatisch", "Automatique", "Automático"},
    // The assists and the best times.
    {"Game speed", "Velocidad", "Spieltempo", "Vitesse du jeu", "Velocidade"},
    {"Keep power after a hit", "Conservar el poder", "Kraft behalten", "Garder le pouvoir", "Manter o poder"},
    {"Best time:", "Mejor tiempo:", "Bestzeit:", "Meilleur temps :", "Melhor tempo:"},
    {"New best time!", "¡Nuevo récord!", "Neue Bestzeit!", "Nouveau record !", "Novo recorde!"},
    // The players.
    {"Player {}", "Jugador {}", "Spieler {}", "Joueur {}", "Jogador {}"},
    {"PLAYERS", "JUGADORES", "SPIELER", "JOUEURS", "JOGADORES"},
    {"New player", "Nuevo jugador", "Neuer Spieler", "Nouveau joueur", "Novo jogador"},
    {"Play", "Jugar", "Spielen", "Jouer", "Jogar"},
    {"Playing", "Jugando", "Aktiv", "En jeu", "Jogando"},
    {"Rename", "Renombrar", "Umbenennen", "Renommer", "Renomear"},
    {"Delete", "Borrar", "Löschen", "Supprimer", "Excluir"},
    {"Delete {} and all their progress?", "¿Borrar a {} y todo su progreso?",
     "{} und den ganzen Fortschritt löschen?", "Supprimer {} et toute sa progression ?",
     "Excluir {} e todo o progresso?"},
    {"NAME", "NOMBRE", "NAME", "NOM", "NOME"},
    {"Type a name or pick one, then a colour", "Escribe un nombre o elige uno, y un color",
     "Tippe einen Namen oder wähle einen, dann eine Farbe", "Tape un nom ou choisis-en un, puis une couleur",
     "Digite um nome ou escolha um, e uma cor"},
    // The controls.
    {"Controls", "Controles", "Steuerung", "Commandes", "Controles"},
    {"CONTROLS", "CONTROLES", "STEUERUNG", "COMMANDES", "CONTROLES"},
    {"Left", "Izquierda", "Links", "Gauche", "Esquerda"},
    {"Right", "Derecha", "Rechts", "Droite", "Direita"},
    {"Up", "Arriba", "Hoch", "Haut", "Cima"},
    {"Down", "Abajo", "Runter", "Bas", "Baixo"},
    {"Squat", "Agacharse", "Ducken", "S'accroupir", "Agachar"},
    {"Jump", "Saltar", "Springen", "Sauter", "Pular"},
    {"Run and shoot", "Correr y disparar", "Rennen, schießen", "Courir et tirer", "Correr e atirar"},
    {"Pause", "Pausa", "Pause", "Pause", "Pausa"},
    {"Confirm", "Aceptar", "Bestätigen", "Valider", "Confirmar"},
    {"Keys", "Teclas", "Tasten", "Touches", "Teclas"},
    {"Pad", "Mando", "Gamepad", "Manette", "Controle"},
    {"Defaults", "Por defecto", "Standard", "Par défaut", "Padrão"},
    {"Press a key for {}", "Pulsa una tecla para {}", "Drücke eine Taste für {}",
     "Appuie sur une touche : {}", "Aperte uma tecla para {}"},
    {"Press a pad button for {}", "Pulsa un botón del mando para {}", "Drücke eine Gamepad-Taste für {}",
     "Appuie sur un bouton de manette : {}", "Aperte um botão do controle para {}"},
    {"Swapped with {}", "Intercambiada con {}", "Getauscht mit {}", "Échangée avec {}", "Trocada com {}"},
    {"F11 full screen and F3 frame rate stay fixed",
     "F11 pantalla completa y F3 imágenes por segundo son fijas", "F11 Vollbild und F3 Bildrate bleiben fest",
     "F11 plein écran et F3 images par seconde restent fixes",
     "F11 tela cheia e F3 quadros por segundo são fixas"},
    {"Space", "Espacio", "Leertaste", "Espace", "Espaço"},
    {"Escape", "Esc", "Esc", "Échap", "Esc"},
    {"Return", "Intro", "Eingabe", "Entrée", "Enter"},
    {"Start", "Start", "Start", "Start", "Start"},
    {"Keypad Enter", "Intro numérico", "Num-Eingabe", "Entrée num.", "Enter numérico"},
    // The advertising cards of the local provider.
    {"Ad", "Anuncio", "Anzeige", "Pub", "Anúncio"},
    {"Hopland  -  hop, stomp and collect across 80 levels!",
     "Hopland  -  ¡salta, aplasta y recoge en 80 niveles!",
     "Hopland  -  hüpfen, stampfen, sammeln in 80 Leveln!",
     "Hopland  -  saute, écrase et ramasse sur 80 niveaux !",
     "Hopland  -  pule, esmague e colete em 80 níveis!"},
    {"Hop, stomp and collect coins across 80 levels of meadows, deserts, snow and castles!",
     "¡Salta, aplasta y recoge monedas en 80 niveles de praderas, desiertos, nieve y castillos!",
     "Hüpfe, stampfe und sammle Münzen in 80 Leveln mit Wiesen, Wüsten, Schnee und Burgen!",
     "Saute, écrase et ramasse des pièces sur 80 niveaux de prairies, déserts, neige et châteaux !",
     "Pule, esmague e colete moedas em 80 níveis de campinas, desertos, neve e castelos!"},
    {"Skip", "Saltar", "Überspringen", "Passer", "Pular"},
    {"Skipping ends the video without the reward", "Si lo saltas, el vídeo acaba sin premio",
     "Überspringen beendet das Video ohne Belohnung", "Passer arrête la vidéo sans récompense",
     "Pular encerra o vídeo sem a recompensa"},
    {"Close to go back to the game", "Cierra para volver al juego", "Schließen, um weiterzuspielen",
     "Ferme pour revenir au jeu", "Feche para voltar ao jogo"},
    {"You can close this in {} s", "Puedes cerrar esto en {} s", "Schließen in {} s möglich",
     "Tu pourras fermer dans {} s", "Você pode fechar em {} s"},
    // The web page.
    {"Turn your device", "Gira tu dispositivo", "Dreh dein Gerät", "Tourne ton appareil", "Gire o aparelho"},
};
} // namespace

std::span<const CatalogRow> textCatalogRows() {
    return ROWS;
}
