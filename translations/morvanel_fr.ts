<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Announcer</name>
    <message>
        <source>Announcements</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>%1 coin %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, moves next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty, score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty, wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty, loses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty, undecided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Move:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next move: none, the game is over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next move: coin %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandAction</name>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cells, laid out like a keypad: %1. Each plays the next coin there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Expert Mode)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>%1 has won!</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Puzzle solved in %n.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins only in %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lets the win go (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Puzzle failed: %1; %2 won in %n.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzle: %1 to move wins in %n.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a game: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordered Coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect play on the board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Blue and Red play on a board of three by three cells, named a to c from left to right and 3 to 1 from top to bottom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are six coins, played in turn in the order 1, 2, 3, 4, 5, 6, 1, 2 and so on: the odd coins are Blue&apos;s, the even ones Red&apos;s, and Blue moves first. &quot;Next Move:&quot; shows the coin to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A coin that is not on the board yet goes onto an empty cell. Once all six are down, each move lifts the mover&apos;s oldest coin, shown bold and underlined, and puts it onto another empty cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three of a side&apos;s coins in a row, a column or a diagonal win. With &quot;Ordered Coins&quot; only its three coins in order win: 1, 3, 5 for Blue and 2, 4, 6 for Red, the middle coin in the middle of the line. There is no draw: the game goes on until a side wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a cell and the computer answers at once. It looks as many moves ahead as its level says, 13 or with &quot;Ordered Coins&quot; 17, and misses no win that it can force within them. &quot;Move&quot; lets it open the game; &quot;Expert Mode&quot; unlocks the levels from 1 to 20 and the tools to study a game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvanel&apos;s rules, then every key: Up and Down read them, Escape closes the help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Ordered Coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer&apos;s moves and analysis; a double click empties it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level (search depth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the next coin here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer plays the next move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board in words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Says the whole board, row by row, and whose move it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a side&apos;s three coins in order win: 1-3-5 or 2-4-6, the middle coin in the middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocks the analysis tools and the options below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks each empty cell: plus wins, minus loses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes each empty cell&apos;s score into it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts a game with all six coins on random cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes back one move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replays one move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the start of the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward to the last move played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer picks only among its best-scored cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the scores on display after every move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer does not answer: you move both sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log shows every move the computer examines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many plies deep the computer looks, from 1 to 20; in the box Up and Down step it, Return takes a typed level and Escape leaves the box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes every empty cell&apos;s perfect-play verdict and the best line into the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows every empty cell&apos;s perfect-play verdict on the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the review of the game&apos;s mistakes into the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets up a position where the side to move wins and only one move wins fastest; you play that side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the log&apos;s selection, or else in Expert Mode the game as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads a game from its text on the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the rules and every key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the level back to its default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empties the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game copied.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to move, coin %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores for %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wins %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loses %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undecided %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints for %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 coin %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game is over; N starts a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken by %2 coin %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random start. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game read. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 coin %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 coin %2 from %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>win in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loss in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect play: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best line: %1 (drawn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best line: %1 (%2 wins at ply %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2 %3: %4 -&gt; %5 (mistake)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2 %3: %4 -&gt; %5 (inaccuracy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not reviewed: the moves after %1, which the record does not keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inaccuracies</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
