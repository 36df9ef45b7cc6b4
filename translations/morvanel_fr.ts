<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Announcer</name>
    <message>
        <source>Announcements</source>
        <translation>Annonces</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>%1 coin %2</source>
        <translation>pion %2 de %1</translation>
    </message>
    <message>
        <source>, moves next</source>
        <translation>, à jouer</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>empty, score %1</source>
        <translation>vide, score %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>vide, %1</translation>
    </message>
    <message>
        <source>empty, wins</source>
        <translation>vide, gagne</translation>
    </message>
    <message>
        <source>empty, loses</source>
        <translation>vide, perd</translation>
    </message>
    <message>
        <source>empty, undecided</source>
        <translation>vide, en suspens</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Next Move:</source>
        <extracomment>The caption before the next coin&apos;s number: at most 60 pixels.</extracomment>
        <translation>À jouer&#xa0;:</translation>
    </message>
    <message>
        <source>Next move: none, the game is over</source>
        <translation>Coup suivant&#xa0;: aucun, la partie est finie</translation>
    </message>
    <message>
        <source>Next move: coin %1, %2</source>
        <translation>Coup suivant&#xa0;: pion %1, %2</translation>
    </message>
</context>
<context>
    <name>CommandAction</name>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>: </source>
        <translation>&#xa0;: </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>The cells, laid out like a keypad: %1. Each plays the next coin there</source>
        <translation>Les cases, disposées comme un pavé numérique&#xa0;: %1. Chaque touche y joue le pion suivant</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>La partie</translation>
    </message>
    <message>
        <source>The move record</source>
        <translation>L&apos;historique des coups</translation>
    </message>
    <message>
        <source>The options</source>
        <translation>Les options</translation>
    </message>
    <message>
        <source>Studying the solved game</source>
        <translation>Étudier le jeu résolu</translation>
    </message>
    <message>
        <source>The game as text</source>
        <translation>La partie en texte</translation>
    </message>
    <message>
        <source>Help and the window</source>
        <translation>Aide et fenêtre</translation>
    </message>
    <message>
        <source>%1 on or off (Expert Mode)</source>
        <translation>Activer ou désactiver «&#xa0;%1&#xa0;» (mode expert)</translation>
    </message>
    <message>
        <source>%1 on or off</source>
        <translation>Activer ou désactiver «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 (Expert Mode)</source>
        <translation>%1 (mode expert)</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>a command, then what it does</comment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>%1 has won!</source>
        <translation>%1 a gagné&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle solved in %n.</source>
        <translation>
            <numerusform>Problème résolu en %n demi-coup.</numerusform>
            <numerusform>Problème résolu en %n demi-coups.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins only in %n</source>
        <translation>
            <numerusform>%1 ne gagne qu&apos;en %n demi-coup</numerusform>
            <numerusform>%1 ne gagne qu&apos;en %n demi-coups</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lets the win go (%2)</source>
        <translation>%1 laisse filer la victoire (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle failed: %1; %2 won in %n.</source>
        <translation>
            <numerusform>Problème non résolu&#xa0;: %1&#xa0;; %2 aurait gagné en %n demi-coup.</numerusform>
            <numerusform>Problème non résolu&#xa0;: %1&#xa0;; %2 aurait gagné en %n demi-coups.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzle: %1 to move wins in %n.</source>
        <translation>
            <numerusform>Problème&#xa0;: %1 joue et gagne en %n demi-coup.</numerusform>
            <numerusform>Problème&#xa0;: %1 joue et gagne en %n demi-coups.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied: %1</source>
        <translation>Non copié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a game: %1</source>
        <translation>Pas une partie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Best Move</source>
        <translation>Coup optimal</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Ordered Coins</source>
        <translation>Dans l&apos;ordre</translation>
    </message>
    <message>
        <source>Analyze Mode</source>
        <translation>Mode analyse</translation>
    </message>
    <message>
        <source>Setup Mode</source>
        <translation>Mode libre</translation>
    </message>
    <message>
        <source>Display Log</source>
        <translation>Mode détaillé</translation>
    </message>
    <message>
        <source>Perfect play on the board</source>
        <translation>Jeu parfait sur le plateau</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Blue and Red play on a board of three by three cells, named a to c from left to right and 3 to 1 from top to bottom.</source>
        <translation>Bleu et Rouge jouent sur un plateau de trois cases sur trois, nommées de a à c de gauche à droite et de 3 à 1 de haut en bas.</translation>
    </message>
    <message>
        <source>There are six coins, played in turn in the order 1, 2, 3, 4, 5, 6, 1, 2 and so on: the odd coins are Blue&apos;s, the even ones Red&apos;s, and Blue moves first. &quot;Next Move:&quot; shows the coin to play.</source>
        <translation>Il y a six pions, joués à tour de rôle dans l&apos;ordre 1, 2, 3, 4, 5, 6, 1, 2 et ainsi de suite&#xa0;: les pions impairs sont à Bleu, les pairs à Rouge, et Bleu commence. «&#xa0;À jouer&#xa0;:&#xa0;» indique le pion à jouer.</translation>
    </message>
    <message>
        <source>A coin that is not on the board yet goes onto an empty cell. Once all six are down, each move lifts the mover&apos;s oldest coin, shown bold and underlined, and puts it onto another empty cell.</source>
        <translation>Un pion qui n&apos;est pas encore sur le plateau se pose sur une case vide. Une fois les six posés, chaque coup reprend le plus ancien pion du camp qui joue, affiché en gras et souligné, et le pose sur une autre case vide.</translation>
    </message>
    <message>
        <source>Three of a side&apos;s coins in a row, a column or a diagonal win. With &quot;Ordered Coins&quot; only its three coins in order win: 1, 3, 5 for Blue and 2, 4, 6 for Red, the middle coin in the middle of the line. There is no draw: the game goes on until a side wins.</source>
        <translation>Trois pions d&apos;un camp alignés sur une rangée, une colonne ou une diagonale gagnent. Avec «&#xa0;Dans l&apos;ordre&#xa0;», seuls ses trois pions dans l&apos;ordre gagnent&#xa0;: 1, 3, 5 pour Bleu et 2, 4, 6 pour Rouge, le pion du milieu au milieu de la ligne. Il n&apos;y a pas de partie nulle&#xa0;: le jeu continue jusqu&apos;à ce qu&apos;un camp gagne.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Morvanel&apos;s rules, then every key: Up and Down read them, Escape closes the help.</source>
        <translation>Les règles de Morvanel, puis toutes les touches&#xa0;: les flèches haut et bas les parcourent, Échap ferme l&apos;aide.</translation>
    </message>
    <message>
        <source>The rules</source>
        <translation>Les règles</translation>
    </message>
    <message>
        <source>The keys</source>
        <translation>Les touches</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Play a cell and the computer answers at once. It looks as many plies deep as its level says (a ply is one move of one side), 13 or with &quot;Ordered Coins&quot; 17, and misses no win that it can force within them. &quot;Move&quot; lets it open the game; &quot;Expert Mode&quot; unlocks the levels from 1 to 20 and the tools to study a game.</source>
        <translation>Jouez une case et l&apos;ordinateur répond aussitôt. Il calcule à l&apos;avance autant de demi-coups que l&apos;indique son niveau (un demi-coup est le coup d&apos;un seul camp), 13 ou 17 avec «&#xa0;Dans l&apos;ordre&#xa0;», et ne manque aucune victoire qu&apos;il puisse forcer dans cette limite. «&#xa0;Jouer&#xa0;» le laisse ouvrir la partie&#xa0;; «&#xa0;Mode expert&#xa0;» débloque les niveaux 1 à 20 et les outils d&apos;étude d&apos;une partie.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Ordered Coins</source>
        <extracomment>A check box caption of at most 72 pixels, like the others in the window.</extracomment>
        <translation>Dans l&apos;ordre</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A button caption of at most 43 pixels: the computer moves.</extracomment>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Game log</source>
        <translation>Journal de la partie</translation>
    </message>
    <message>
        <source>The computer&apos;s moves and analysis; a double click empties it</source>
        <translation>Les coups et les analyses de l&apos;ordinateur&#xa0;; un double-clic le vide</translation>
    </message>
    <message>
        <source>: </source>
        <translation>&#xa0;: </translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Best Move</source>
        <translation>Coup optimal</translation>
    </message>
    <message>
        <source>Level (search depth)</source>
        <translation>Niveau (profondeur de recherche)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Eval</source>
        <extracomment>A button caption of at most 39 pixels: writes the scores.</extracomment>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Analyze Mode</source>
        <translation>Mode analyse</translation>
    </message>
    <message>
        <source>Setup Mode</source>
        <translation>Mode libre</translation>
    </message>
    <message>
        <source>Display Log</source>
        <translation>Mode détaillé</translation>
    </message>
    <message>
        <source>Plays the next coin here</source>
        <translation>Joue le pion suivant ici</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Commence une nouvelle partie</translation>
    </message>
    <message>
        <source>The computer plays the next move</source>
        <translation>L&apos;ordinateur joue le coup suivant</translation>
    </message>
    <message>
        <source>The board in words</source>
        <translation>Le plateau en mots</translation>
    </message>
    <message>
        <source>Says the whole board, row by row, and whose move it is</source>
        <translation>Énonce tout le plateau, rangée par rangée, et qui doit jouer</translation>
    </message>
    <message>
        <source>Unlocks the analysis tools and the options below</source>
        <translation>Débloque les outils d&apos;analyse et les options ci-dessous</translation>
    </message>
    <message>
        <source>Marks each empty cell: plus wins, minus loses</source>
        <translation>Marque chaque case vide&#xa0;: plus gagne, moins perd</translation>
    </message>
    <message>
        <source>Writes each empty cell&apos;s score into it</source>
        <translation>Inscrit dans chaque case vide son score</translation>
    </message>
    <message>
        <source>Starts a game with all six coins on random cells</source>
        <translation>Commence une partie avec les six pions sur des cases au hasard</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Takes back one move</source>
        <translation>Annule un coup</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Replays one move</source>
        <translation>Refait un coup</translation>
    </message>
    <message>
        <source>First move</source>
        <translation>Premier coup</translation>
    </message>
    <message>
        <source>Back to the start of the game</source>
        <translation>Retour au début de la partie</translation>
    </message>
    <message>
        <source>Last move</source>
        <translation>Dernier coup</translation>
    </message>
    <message>
        <source>Forward to the last move played</source>
        <translation>Jusqu&apos;au dernier coup joué</translation>
    </message>
    <message>
        <source>Keeps the scores on display after every move</source>
        <translation>Garde les scores affichés après chaque coup</translation>
    </message>
    <message>
        <source>The computer does not answer: you move both sides</source>
        <translation>L&apos;ordinateur ne répond pas&#xa0;: vous jouez les deux camps</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <translation>Jeu parfait</translation>
    </message>
    <message>
        <source>Writes every empty cell&apos;s perfect-play verdict and the best line into the log</source>
        <translation>Inscrit au journal le verdict du jeu parfait pour chaque case vide et la meilleure suite</translation>
    </message>
    <message>
        <source>Shows every empty cell&apos;s perfect-play verdict on the board</source>
        <translation>Affiche sur le plateau le verdict du jeu parfait pour chaque case vide</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Writes the review of the game&apos;s mistakes into the log</source>
        <translation>Inscrit au journal le bilan des erreurs de la partie</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Sets up a position where the side to move wins and only one move wins fastest; you play that side</source>
        <translation>Met en place une position où le camp qui doit jouer gagne et où un seul coup gagne le plus vite&#xa0;; vous jouez ce camp</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copies the log&apos;s selection, or else in Expert Mode the game as text</source>
        <translation>Copie la sélection du journal, sinon en mode expert la partie sous forme de texte</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Coller une partie</translation>
    </message>
    <message>
        <source>Reads a game from its text on the clipboard</source>
        <translation>Lit une partie depuis son texte dans le presse-papiers</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Shows the rules and every key</source>
        <translation>Affiche les règles et toutes les touches</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Ferme la fenêtre</translation>
    </message>
    <message>
        <source>Puts the level back to its default</source>
        <translation>Remet le niveau à sa valeur par défaut</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Vider le journal</translation>
    </message>
    <message>
        <source>Empties the log</source>
        <translation>Vide le journal</translation>
    </message>
    <message>
        <source>Game copied.</source>
        <translation>Partie copiée.</translation>
    </message>
    <message>
        <source>The right mouse button shows every command, F1 the rules and keys.</source>
        <translation>Le bouton droit de la souris montre toutes les commandes, F1 les règles et les touches.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Only a side&apos;s three coins in order win: 1-3-5 or 2-4-6, the middle coin in the middle; the level goes back to its default</source>
        <translation>Seuls les trois pions d&apos;un camp dans l&apos;ordre gagnent&#xa0;: 1-3-5 ou 2-4-6, le pion du milieu au milieu&#xa0;; le niveau revient à sa valeur par défaut</translation>
    </message>
    <message>
        <source>The computer picks only among its best-scored cells; switched on, it puts the level back to its default</source>
        <translation>L&apos;ordinateur choisit seulement parmi ses cases les mieux notées&#xa0;; l&apos;activer remet le niveau à sa valeur par défaut</translation>
    </message>
    <message>
        <source>The log shows every move the computer examines; without it the log shows where the computer is while it thinks, 13/9 for the ninth cell of its 13th pass</source>
        <translation>Le journal montre chaque coup examiné par l&apos;ordinateur&#xa0;; sinon, il montre où en est l&apos;ordinateur pendant qu&apos;il réfléchit&#xa0;: 13/9 pour la neuvième case de sa 13e passe</translation>
    </message>
    <message>
        <source>How many plies deep the computer looks, from 1 to 20. In the box a typed level counts at once, Up and Down step it, Return keeps the focus there and Escape leaves the box and keeps the level</source>
        <translation>Nombre de demi-coups que l&apos;ordinateur calcule à l&apos;avance, de 1 à 20. Dans le champ, un niveau saisi s&apos;applique aussitôt, les flèches haut et bas le font varier, Entrée garde le focus dans le champ et Échap le quitte en gardant le niveau</translation>
    </message>
    <message>
        <source>Default level</source>
        <translation>Niveau par défaut</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Scores for %1: %2.</source>
        <translation>Scores pour %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>wins %1</source>
        <translation>gagne %1</translation>
    </message>
    <message>
        <source>loses %1</source>
        <translation>perd %1</translation>
    </message>
    <message>
        <source>undecided %1</source>
        <translation>en suspens %1</translation>
    </message>
    <message>
        <source>Hints for %1: %2.</source>
        <translation>Indices pour %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <translation>%1 a gagné&#xa0;!</translation>
    </message>
    <message>
        <source>%1 %2 coin %3</source>
        <translation>%1 pion %3 de %2</translation>
    </message>
    <message>
        <source>%1 empty</source>
        <translation>%1 vide</translation>
    </message>
    <message>
        <source>The game is over; N starts a new one.</source>
        <translation>La partie est finie&#xa0;; N en commence une nouvelle.</translation>
    </message>
    <message>
        <source>%1 is taken by %2 coin %3.</source>
        <translation>%1 est occupée par le pion %3 de %2.</translation>
    </message>
    <message>
        <source>New game. </source>
        <translation>Nouvelle partie. </translation>
    </message>
    <message>
        <source>Random start. </source>
        <translation>Départ au hasard. </translation>
    </message>
    <message>
        <source>Game read. </source>
        <translation>Partie lue. </translation>
    </message>
    <message>
        <source>Level %1.</source>
        <translation>Niveau %1.</translation>
    </message>
    <message>
        <source>Marks removed.</source>
        <translation>Marques effacées.</translation>
    </message>
    <message>
        <source>%1 coin %2 to %3.</source>
        <translation>%1, pion %2 en %3.</translation>
    </message>
    <message>
        <source>%1 coin %2 from %3 to %4.</source>
        <translation>%1, pion %2 de %3 en %4.</translation>
    </message>
    <message>
        <source>%1 on.</source>
        <translation>%1&#xa0;: activé.</translation>
    </message>
    <message>
        <source>%1 off.</source>
        <translation>%1&#xa0;: désactivé.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>win in %1</source>
        <translation>victoire en %1</translation>
    </message>
    <message>
        <source>loss in %1</source>
        <translation>défaite en %1</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>partie nulle</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 avec %2</translation>
    </message>
    <message>
        <source>Perfect play: %1</source>
        <translation>Jeu parfait&#xa0;: %1</translation>
    </message>
    <message>
        <source>Best line: %1 (drawn)</source>
        <translation>Meilleure suite&#xa0;: %1 (partie nulle)</translation>
    </message>
    <message>
        <source>Best line: %1 (%2 wins at ply %3)</source>
        <translation>Meilleure suite&#xa0;: %1 (%2 gagne au demi-coup %3)</translation>
    </message>
    <message>
        <source>%1. %2 %3: %4 -&gt; %5 (mistake)</source>
        <translation>%1. %2 %3&#xa0;: %4 -&gt; %5 (erreur)</translation>
    </message>
    <message>
        <source>%1. %2 %3: %4 -&gt; %5 (inaccuracy)</source>
        <translation>%1. %2 %3&#xa0;: %4 -&gt; %5 (imprécision)</translation>
    </message>
    <message>
        <source>Not reviewed: the moves after %1, which the record does not keep</source>
        <translation>Non analysés&#xa0;: les coups après le %1e, que l&apos;historique ne garde pas</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inaccuracies</source>
        <translation>
            <numerusform>%n imprécision</numerusform>
            <numerusform>%n imprécisions</numerusform>
        </translation>
    </message>
    <message>
        <source>under the rules now selected, %1</source>
        <translation>selon la règle choisie, %1</translation>
    </message>
    <message>
        <source>the record keeps only the first %1 moves</source>
        <translation>l&apos;historique ne garde que les %1 premiers coups</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>le texte est vide</translation>
    </message>
    <message>
        <source>the version must be morvanel/1</source>
        <translation>la version doit être morvanel/1</translation>
    </message>
    <message>
        <source>it does not begin with morvanel/1</source>
        <translation>le texte ne commence pas par morvanel/1</translation>
    </message>
    <message>
        <source>the rule set must be free or ordered</source>
        <translation>la règle doit être free ou ordered</translation>
    </message>
    <message>
        <source>unknown word %1</source>
        <translation>mot inconnu %1</translation>
    </message>
    <message>
        <source>%1 is out of place</source>
        <translation>%1 n&apos;est pas à sa place</translation>
    </message>
    <message>
        <source>at needs a move number</source>
        <translation>at demande un numéro de coup</translation>
    </message>
    <message>
        <source>%1 is not a move number</source>
        <translation>%1 n&apos;est pas un numéro de coup</translation>
    </message>
    <message>
        <source>the start needs six cells</source>
        <translation>le départ demande six cases</translation>
    </message>
    <message>
        <source>%1 in the start is not a cell</source>
        <translation>%1 dans le départ n&apos;est pas une case</translation>
    </message>
    <message>
        <source>the start needs six different cells</source>
        <translation>le départ demande six cases différentes</translation>
    </message>
    <message>
        <source>the start is already won by %1</source>
        <translation>le départ est déjà gagné par %1</translation>
    </message>
    <message>
        <source>move %1 (%2) is not a cell</source>
        <translation>le coup %1 (%2) n&apos;est pas une case</translation>
    </message>
    <message>
        <source>move %1 (%2) comes after the game was won</source>
        <translation>le coup %1 (%2) vient après la fin de la partie</translation>
    </message>
    <message>
        <source>move %1 (%2) is on an occupied cell</source>
        <translation>le coup %1 (%2) va sur une case occupée</translation>
    </message>
    <message>
        <source>at %1 lies outside moves 1 to %2</source>
        <translation>at %1 est hors des coups 1 à %2</translation>
    </message>
    <message>
        <source>at needs a game of at most %1 moves</source>
        <translation>at demande une partie d&apos;au plus %1 coups</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the groups of a sentence</comment>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>%1 to move, coin %2.</source>
        <translation>Au tour de %1, pion %2.</translation>
    </message>
    <message>
        <source>%1 has won.</source>
        <comment>after other words</comment>
        <translation>%1 a gagné.</translation>
    </message>
    <message>
        <source>%1 to move, coin %2.</source>
        <comment>after other words</comment>
        <translation>au tour de %1, pion %2.</translation>
    </message>
    <message>
        <source>Move %1, %2 has won.</source>
        <translation>Coup %1, %2 a gagné.</translation>
    </message>
    <message>
        <source>Move %1, %2 to move, coin %3.</source>
        <translation>Coup %1, au tour de %2, pion %3.</translation>
    </message>
    <message>
        <source>Ordered Coins</source>
        <translation>Dans l&apos;ordre</translation>
    </message>
    <message>
        <source>free rules</source>
        <translation>règles libres</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a random start and %n moves</source>
        <translation>
            <numerusform>un départ au hasard et %n coup</numerusform>
            <numerusform>un départ au hasard et %n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>Game read: %1, %2.</source>
        <translation>Partie lue&#xa0;: %1, %2.</translation>
    </message>
</context>
</TS>
