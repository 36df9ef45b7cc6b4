<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Announcer</name>
    <message>
        <source>Announcements</source>
        <translation>Ansagen</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>%1 coin %2</source>
        <translation>Münze %2 von %1</translation>
    </message>
    <message>
        <source>, moves next</source>
        <translation>, zieht als Nächste</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>empty, score %1</source>
        <translation>leer, Wert %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>leer, %1</translation>
    </message>
    <message>
        <source>empty, wins</source>
        <translation>leer, gewinnt</translation>
    </message>
    <message>
        <source>empty, loses</source>
        <translation>leer, verliert</translation>
    </message>
    <message>
        <source>empty, undecided</source>
        <translation>leer, offen</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Next Move:</source>
        <extracomment>The caption before the next coin&apos;s number: at most 60 pixels.</extracomment>
        <translation>Am Zug:</translation>
    </message>
    <message>
        <source>Next move: none, the game is over</source>
        <translation>Nächster Zug: keiner, die Partie ist vorbei</translation>
    </message>
    <message>
        <source>Next move: coin %1, %2</source>
        <translation>Nächster Zug: Münze %1, %2</translation>
    </message>
</context>
<context>
    <name>CommandAction</name>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>The cells, laid out like a keypad: %1. Each plays the next coin there</source>
        <translation>Die Felder, angeordnet wie ein Ziffernblock: %1. Jede Taste setzt die nächste Münze dorthin</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>Die Partie</translation>
    </message>
    <message>
        <source>The move record</source>
        <translation>Die Zugliste</translation>
    </message>
    <message>
        <source>The options</source>
        <translation>Die Optionen</translation>
    </message>
    <message>
        <source>Studying the solved game</source>
        <translation>Das gelöste Spiel studieren</translation>
    </message>
    <message>
        <source>The game as text</source>
        <translation>Die Partie als Text</translation>
    </message>
    <message>
        <source>Help and the window</source>
        <translation>Hilfe und Fenster</translation>
    </message>
    <message>
        <source>%1 on or off (Expert Mode)</source>
        <translation>%1 ein oder aus (Profimodus)</translation>
    </message>
    <message>
        <source>%1 on or off</source>
        <translation>%1 ein oder aus</translation>
    </message>
    <message>
        <source>%1 (Expert Mode)</source>
        <translation>%1 (Profimodus)</translation>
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
        <translation>%1 hat gewonnen!</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle solved in %n.</source>
        <translation>
            <numerusform>Rätsel in %n Halbzug gelöst.</numerusform>
            <numerusform>Rätsel in %n Halbzügen gelöst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins only in %n</source>
        <translation>
            <numerusform>%1 gewinnt erst in %n Halbzug</numerusform>
            <numerusform>%1 gewinnt erst in %n Halbzügen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lets the win go (%2)</source>
        <translation>%1 verschenkt den Sieg (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle failed: %1; %2 won in %n.</source>
        <translation>
            <numerusform>Rätsel nicht gelöst: %1; %2 hätte in %n Halbzug gewonnen.</numerusform>
            <numerusform>Rätsel nicht gelöst: %1; %2 hätte in %n Halbzügen gewonnen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzle: %1 to move wins in %n.</source>
        <translation>
            <numerusform>Rätsel: %1 am Zug gewinnt in %n Halbzug.</numerusform>
            <numerusform>Rätsel: %1 am Zug gewinnt in %n Halbzügen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied: %1</source>
        <translation>Nicht kopiert: %1</translation>
    </message>
    <message>
        <source>Not a game: %1</source>
        <translation>Keine Partie: %1</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Profimodus</translation>
    </message>
    <message>
        <source>Best Move</source>
        <translation>Bester Zug</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Ordered Coins</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Analyze Mode</source>
        <translation>Analysemodus</translation>
    </message>
    <message>
        <source>Setup Mode</source>
        <translation>Aufbaumodus</translation>
    </message>
    <message>
        <source>Display Log</source>
        <translation>Suchdetails</translation>
    </message>
    <message>
        <source>Perfect play on the board</source>
        <translation>Perfektes Spiel auf dem Brett</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Blue and Red play on a board of three by three cells, named a to c from left to right and 3 to 1 from top to bottom.</source>
        <translation>Blau und Rot spielen auf einem Brett aus drei mal drei Feldern, von links nach rechts a bis c und von oben nach unten 3 bis 1 benannt.</translation>
    </message>
    <message>
        <source>There are six coins, played in turn in the order 1, 2, 3, 4, 5, 6, 1, 2 and so on: the odd coins are Blue&apos;s, the even ones Red&apos;s, and Blue moves first. &quot;Next Move:&quot; shows the coin to play.</source>
        <translation>Es gibt sechs Münzen, die reihum in der Folge 1, 2, 3, 4, 5, 6, 1, 2 und so weiter gezogen werden: Die ungeraden gehören Blau, die geraden Rot, und Blau zieht zuerst. „Am Zug:“ zeigt die Münze, die als Nächste zieht.</translation>
    </message>
    <message>
        <source>A coin that is not on the board yet goes onto an empty cell. Once all six are down, each move lifts the mover&apos;s oldest coin, shown bold and underlined, and puts it onto another empty cell.</source>
        <translation>Eine Münze, die noch nicht auf dem Brett liegt, kommt auf ein leeres Feld. Sobald alle sechs liegen, nimmt jeder Zug die älteste Münze des Ziehenden, fett und unterstrichen dargestellt, und setzt sie auf ein anderes leeres Feld.</translation>
    </message>
    <message>
        <source>Three of a side&apos;s coins in a row, a column or a diagonal win. With &quot;Ordered Coins&quot; only its three coins in order win: 1, 3, 5 for Blue and 2, 4, 6 for Red, the middle coin in the middle of the line. There is no draw: the game goes on until a side wins.</source>
        <translation>Drei Münzen einer Seite in einer Reihe, Spalte oder Diagonale gewinnen. Mit „Reihenfolge“ gewinnen nur die drei Münzen einer Seite in ihrer Zahlenfolge: 1, 3, 5 für Blau und 2, 4, 6 für Rot, die mittlere Münze in der Mitte der Linie. Ein Remis gibt es nicht: Die Partie geht weiter, bis eine Seite gewinnt.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Morvanel&apos;s rules, then every key: Up and Down read them, Escape closes the help.</source>
        <translation>Die Regeln von Morvanel, dann alle Tasten: Mit den Pfeiltasten nach oben und unten gehst du sie durch, Esc schließt die Hilfe.</translation>
    </message>
    <message>
        <source>The rules</source>
        <translation>Die Regeln</translation>
    </message>
    <message>
        <source>The keys</source>
        <translation>Die Tasten</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Play a cell and the computer answers at once. It looks as many plies deep as its level says (a ply is one move of one side), 13 or with &quot;Ordered Coins&quot; 17, and misses no win that it can force within them. &quot;Move&quot; lets it open the game; &quot;Expert Mode&quot; unlocks the levels from 1 to 20 and the tools to study a game.</source>
        <translation>Setze auf ein Feld, und der Computer antwortet sofort. Er rechnet so viele Halbzüge voraus, wie seine Stufe angibt (ein Halbzug ist der Zug einer Seite), 13 oder mit „Reihenfolge“ 17, und übersieht keinen Sieg, den er innerhalb dieser Halbzüge erzwingen kann. „Zug“ lässt ihn die Partie eröffnen; „Profimodus“ gibt die Stufen 1 bis 20 und die Werkzeuge zum Studium einer Partie frei.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Ordered Coins</source>
        <extracomment>A check box caption of at most 72 pixels, like the others in the window.</extracomment>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A button caption of at most 43 pixels: the computer moves.</extracomment>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Game log</source>
        <translation>Spielprotokoll</translation>
    </message>
    <message>
        <source>The computer&apos;s moves and analysis; a double click empties it</source>
        <translation>Die Züge und Analysen des Computers; ein Doppelklick leert es</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Profimodus</translation>
    </message>
    <message>
        <source>Best Move</source>
        <translation>Bester Zug</translation>
    </message>
    <message>
        <source>Level (search depth)</source>
        <translation>Stufe (Suchtiefe)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Eval</source>
        <extracomment>A button caption of at most 39 pixels: writes the scores.</extracomment>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Analyze Mode</source>
        <translation>Analysemodus</translation>
    </message>
    <message>
        <source>Setup Mode</source>
        <translation>Aufbaumodus</translation>
    </message>
    <message>
        <source>Display Log</source>
        <translation>Suchdetails</translation>
    </message>
    <message>
        <source>Plays the next coin here</source>
        <translation>Setzt die nächste Münze hierher</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Beginnt eine neue Partie</translation>
    </message>
    <message>
        <source>The computer plays the next move</source>
        <translation>Der Computer macht den nächsten Zug</translation>
    </message>
    <message>
        <source>The board in words</source>
        <translation>Das Brett in Worten</translation>
    </message>
    <message>
        <source>Says the whole board, row by row, and whose move it is</source>
        <translation>Sagt das ganze Brett an, Reihe für Reihe, und wer am Zug ist</translation>
    </message>
    <message>
        <source>Unlocks the analysis tools and the options below</source>
        <translation>Gibt die Analysewerkzeuge und die Optionen darunter frei</translation>
    </message>
    <message>
        <source>Marks each empty cell: plus wins, minus loses</source>
        <translation>Markiert jedes leere Feld: Plus gewinnt, Minus verliert</translation>
    </message>
    <message>
        <source>Writes each empty cell&apos;s score into it</source>
        <translation>Schreibt in jedes leere Feld seinen Wert</translation>
    </message>
    <message>
        <source>Starts a game with all six coins on random cells</source>
        <translation>Beginnt eine Partie mit allen sechs Münzen auf zufälligen Feldern</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>Takes back one move</source>
        <translation>Nimmt einen Zug zurück</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Schritt vor</translation>
    </message>
    <message>
        <source>Replays one move</source>
        <translation>Spielt einen Zug wieder vor</translation>
    </message>
    <message>
        <source>First move</source>
        <translation>Erster Zug</translation>
    </message>
    <message>
        <source>Back to the start of the game</source>
        <translation>Zurück zum Beginn der Partie</translation>
    </message>
    <message>
        <source>Last move</source>
        <translation>Letzter Zug</translation>
    </message>
    <message>
        <source>Forward to the last move played</source>
        <translation>Vor bis zum letzten gespielten Zug</translation>
    </message>
    <message>
        <source>Keeps the scores on display after every move</source>
        <translation>Zeigt die Werte nach jedem Zug weiter an</translation>
    </message>
    <message>
        <source>The computer does not answer: you move both sides</source>
        <translation>Der Computer antwortet nicht: Du ziehst für beide Seiten</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <translation>Perfektes Spiel</translation>
    </message>
    <message>
        <source>Writes every empty cell&apos;s perfect-play verdict and the best line into the log</source>
        <translation>Schreibt für jedes leere Feld das Ergebnis bei perfektem Spiel und die beste Zugfolge ins Protokoll</translation>
    </message>
    <message>
        <source>Shows every empty cell&apos;s perfect-play verdict on the board</source>
        <translation>Zeigt für jedes leere Feld das Ergebnis bei perfektem Spiel auf dem Brett</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Rückschau</translation>
    </message>
    <message>
        <source>Writes the review of the game&apos;s mistakes into the log</source>
        <translation>Schreibt die Rückschau auf die Fehler der Partie ins Protokoll</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Sets up a position where the side to move wins and only one move wins fastest; you play that side</source>
        <translation>Baut eine Stellung auf, in der die Seite am Zug gewinnt und nur ein Zug am schnellsten gewinnt; du spielst diese Seite</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the log&apos;s selection, or else in Expert Mode the game as text</source>
        <translation>Kopiert die Auswahl im Protokoll, sonst im Profimodus die Partie als Text</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Partie einfügen</translation>
    </message>
    <message>
        <source>Reads a game from its text on the clipboard</source>
        <translation>Liest eine Partie aus ihrem Text in der Zwischenablage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Shows the rules and every key</source>
        <translation>Zeigt die Regeln und alle Tasten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Schließt das Fenster</translation>
    </message>
    <message>
        <source>Puts the level back to its default</source>
        <translation>Setzt die Stufe auf ihren Standardwert zurück</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>Empties the log</source>
        <translation>Leert das Protokoll</translation>
    </message>
    <message>
        <source>Game copied.</source>
        <translation>Partie kopiert.</translation>
    </message>
    <message>
        <source>The right mouse button shows every command, F1 the rules and keys.</source>
        <translation>Die rechte Maustaste zeigt alle Befehle, F1 die Regeln und Tasten.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Only a side&apos;s three coins in order win: 1-3-5 or 2-4-6, the middle coin in the middle; the level goes back to its default</source>
        <translation>Nur die drei Münzen einer Seite in ihrer Zahlenfolge gewinnen: 1-3-5 oder 2-4-6, die mittlere in der Mitte; die Stufe geht auf ihren Standardwert zurück</translation>
    </message>
    <message>
        <source>The computer picks only among its best-scored cells; switched on, it puts the level back to its default</source>
        <translation>Der Computer wählt nur unter seinen am besten bewerteten Feldern; das Einschalten setzt die Stufe auf ihren Standardwert zurück</translation>
    </message>
    <message>
        <source>The log shows every move the computer examines; without it the log shows where the computer is while it thinks, 13/9 for the ninth cell of its 13th pass</source>
        <translation>Das Protokoll zeigt jeden Zug, den der Computer prüft; sonst zeigt es, wo der Computer beim Nachdenken steht: 13/9 ist das neunte Feld seines 13. Durchgangs</translation>
    </message>
    <message>
        <source>How many plies deep the computer looks, from 1 to 20. In the box a typed level counts at once, Up and Down step it, Return keeps the focus there and Escape leaves the box and keeps the level</source>
        <translation>Wie viele Halbzüge der Computer vorausrechnet, von 1 bis 20. In der Stufenauswahl gilt eine getippte Stufe sofort, die Pfeiltasten nach oben und unten ändern sie schrittweise, die Eingabetaste lässt den Fokus dort, und Esc verlässt die Auswahl und behält die Stufe</translation>
    </message>
    <message>
        <source>Default level</source>
        <translation>Standardstufe</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Scores for %1: %2.</source>
        <translation>Werte für %1: %2.</translation>
    </message>
    <message>
        <source>wins %1</source>
        <translation>gewinnt %1</translation>
    </message>
    <message>
        <source>loses %1</source>
        <translation>verliert %1</translation>
    </message>
    <message>
        <source>undecided %1</source>
        <translation>offen %1</translation>
    </message>
    <message>
        <source>Hints for %1: %2.</source>
        <translation>Tipps für %1: %2.</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <translation>%1 hat gewonnen!</translation>
    </message>
    <message>
        <source>%1 %2 coin %3</source>
        <translation>%1 Münze %3 von %2</translation>
    </message>
    <message>
        <source>%1 empty</source>
        <translation>%1 leer</translation>
    </message>
    <message>
        <source>The game is over; N starts a new one.</source>
        <translation>Die Partie ist vorbei; N beginnt eine neue.</translation>
    </message>
    <message>
        <source>%1 is taken by %2 coin %3.</source>
        <translation>Auf %1 liegt schon Münze %3 von %2.</translation>
    </message>
    <message>
        <source>New game. </source>
        <translation>Neue Partie. </translation>
    </message>
    <message>
        <source>Random start. </source>
        <translation>Zufallsstart. </translation>
    </message>
    <message>
        <source>Game read. </source>
        <translation>Partie gelesen. </translation>
    </message>
    <message>
        <source>Level %1.</source>
        <translation>Stufe %1.</translation>
    </message>
    <message>
        <source>Marks removed.</source>
        <translation>Markierungen entfernt.</translation>
    </message>
    <message>
        <source>%1 coin %2 to %3.</source>
        <translation>%1: Münze %2 auf %3.</translation>
    </message>
    <message>
        <source>%1 coin %2 from %3 to %4.</source>
        <translation>%1: Münze %2 von %3 auf %4.</translation>
    </message>
    <message>
        <source>%1 on.</source>
        <translation>%1 ein.</translation>
    </message>
    <message>
        <source>%1 off.</source>
        <translation>%1 aus.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>win in %1</source>
        <translation>Sieg in %1</translation>
    </message>
    <message>
        <source>loss in %1</source>
        <translation>Niederlage in %1</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 mit %2</translation>
    </message>
    <message>
        <source>Perfect play: %1</source>
        <translation>Perfektes Spiel: %1</translation>
    </message>
    <message>
        <source>Best line: %1 (drawn)</source>
        <translation>Beste Zugfolge: %1 (Remis)</translation>
    </message>
    <message>
        <source>Best line: %1 (%2 wins at ply %3)</source>
        <translation>Beste Zugfolge: %1 (%2 gewinnt im %3. Halbzug)</translation>
    </message>
    <message>
        <source>%1. %2 %3: %4 -&gt; %5 (mistake)</source>
        <translation>%1. %2 %3: %4 -&gt; %5 (Fehler)</translation>
    </message>
    <message>
        <source>%1. %2 %3: %4 -&gt; %5 (inaccuracy)</source>
        <translation>%1. %2 %3: %4 -&gt; %5 (Ungenauigkeit)</translation>
    </message>
    <message>
        <source>Not reviewed: the moves after %1, which the record does not keep</source>
        <translation>Nicht geprüft: die Züge nach Zug %1, die die Zugliste nicht mehr fasst</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <translation>
            <numerusform>%n Fehler</numerusform>
            <numerusform>%n Fehler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inaccuracies</source>
        <translation>
            <numerusform>%n Ungenauigkeit</numerusform>
            <numerusform>%n Ungenauigkeiten</numerusform>
        </translation>
    </message>
    <message>
        <source>under the rules now selected, %1</source>
        <translation>%1 (nach den jetzt gewählten Regeln)</translation>
    </message>
    <message>
        <source>the record keeps only the first %1 moves</source>
        <translation>Die Zugliste fasst nur die ersten %1 Züge</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>Der Text ist leer</translation>
    </message>
    <message>
        <source>the version must be morvanel/1</source>
        <translation>Die Version muss morvanel/1 sein</translation>
    </message>
    <message>
        <source>it does not begin with morvanel/1</source>
        <translation>Der Text beginnt nicht mit morvanel/1</translation>
    </message>
    <message>
        <source>the rule set must be free or ordered</source>
        <translation>Das Regelwerk muss free oder ordered sein</translation>
    </message>
    <message>
        <source>unknown word %1</source>
        <translation>unbekanntes Wort %1</translation>
    </message>
    <message>
        <source>%1 is out of place</source>
        <translation>%1 steht an falscher Stelle</translation>
    </message>
    <message>
        <source>at needs a move number</source>
        <translation>Auf at muss eine Zugnummer folgen</translation>
    </message>
    <message>
        <source>%1 is not a move number</source>
        <translation>%1 ist keine Zugnummer</translation>
    </message>
    <message>
        <source>the start needs six cells</source>
        <translation>Der Zufallsstart braucht sechs Felder</translation>
    </message>
    <message>
        <source>%1 in the start is not a cell</source>
        <translation>%1 im Zufallsstart ist kein Feld</translation>
    </message>
    <message>
        <source>the start needs six different cells</source>
        <translation>Der Zufallsstart braucht sechs verschiedene Felder</translation>
    </message>
    <message>
        <source>the start is already won by %1</source>
        <translation>Im Zufallsstart hat %1 schon gewonnen</translation>
    </message>
    <message>
        <source>move %1 (%2) is not a cell</source>
        <translation>Zug %1 (%2) ist kein Feld</translation>
    </message>
    <message>
        <source>move %1 (%2) comes after the game was won</source>
        <translation>Zug %1 (%2) kommt nach dem Ende der Partie</translation>
    </message>
    <message>
        <source>move %1 (%2) is on an occupied cell</source>
        <translation>Zug %1 (%2) geht auf ein besetztes Feld</translation>
    </message>
    <message>
        <source>at %1 lies outside moves 1 to %2</source>
        <translation>Die Stelle at %1 liegt außerhalb der Züge 1 bis %2</translation>
    </message>
    <message>
        <source>at needs a game of at most %1 moves</source>
        <translation>Für at darf die Partie höchstens %1 Züge haben</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the groups of a sentence</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 to move, coin %2.</source>
        <translation>%1 am Zug, Münze %2.</translation>
    </message>
    <message>
        <source>%1 has won.</source>
        <comment>after other words</comment>
        <translation>%1 hat gewonnen.</translation>
    </message>
    <message>
        <source>%1 to move, coin %2.</source>
        <comment>after other words</comment>
        <translation>%1 am Zug, Münze %2.</translation>
    </message>
    <message>
        <source>Move %1, %2 has won.</source>
        <translation>Zug %1, %2 hat gewonnen.</translation>
    </message>
    <message>
        <source>Move %1, %2 to move, coin %3.</source>
        <translation>Zug %1, %2 am Zug, Münze %3.</translation>
    </message>
    <message>
        <source>Ordered Coins</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>free rules</source>
        <translation>freie Regeln</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a random start and %n moves</source>
        <translation>
            <numerusform>ein Zufallsstart und %n Zug</numerusform>
            <numerusform>ein Zufallsstart und %n Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>Game read: %1, %2.</source>
        <translation>Partie gelesen: %1, %2.</translation>
    </message>
</context>
</TS>
