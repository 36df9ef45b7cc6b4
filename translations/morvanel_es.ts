<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Announcer</name>
    <message>
        <source>Announcements</source>
        <translation>Avisos</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>%1 coin %2</source>
        <translation>ficha %2 de %1</translation>
    </message>
    <message>
        <source>, moves next</source>
        <translation>, juega a continuación</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>empty, score %1</source>
        <translation>vacía, valor %1</translation>
    </message>
    <message>
        <source>empty, %1</source>
        <translation>vacía, %1</translation>
    </message>
    <message>
        <source>empty, wins</source>
        <translation>vacía, gana</translation>
    </message>
    <message>
        <source>empty, loses</source>
        <translation>vacía, pierde</translation>
    </message>
    <message>
        <source>empty, undecided</source>
        <translation>vacía, sin decidir</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Next Move:</source>
        <extracomment>The caption before the next coin&apos;s number: at most 60 pixels.</extracomment>
        <translation>Juega:</translation>
    </message>
    <message>
        <source>Next move: none, the game is over</source>
        <translation>Siguiente jugada: ninguna, la partida ha terminado</translation>
    </message>
    <message>
        <source>Next move: coin %1, %2</source>
        <translation>Siguiente jugada: ficha %1, %2</translation>
    </message>
</context>
<context>
    <name>CommandAction</name>
    <message>
        <source> or </source>
        <translation> o </translation>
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
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>The cells, laid out like a keypad: %1. Each plays the next coin there</source>
        <translation>Las casillas, dispuestas como un teclado numérico: %1. Cada tecla juega ahí la siguiente ficha</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>La partida</translation>
    </message>
    <message>
        <source>The move record</source>
        <translation>El historial de jugadas</translation>
    </message>
    <message>
        <source>The options</source>
        <translation>Las opciones</translation>
    </message>
    <message>
        <source>Studying the solved game</source>
        <translation>Estudiar el juego resuelto</translation>
    </message>
    <message>
        <source>The game as text</source>
        <translation>La partida como texto</translation>
    </message>
    <message>
        <source>Help and the window</source>
        <translation>Ayuda y ventana</translation>
    </message>
    <message>
        <source>%1 on or off (Expert Mode)</source>
        <translation>Activar o desactivar «%1» (modo experto)</translation>
    </message>
    <message>
        <source>%1 on or off</source>
        <translation>Activar o desactivar «%1»</translation>
    </message>
    <message>
        <source>%1 (Expert Mode)</source>
        <translation>%1 (modo experto)</translation>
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
        <translation>¡%1 ha ganado!</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle solved in %n.</source>
        <translation>
            <numerusform>Problema resuelto en %n semijugada.</numerusform>
            <numerusform>Problema resuelto en %n semijugadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins only in %n</source>
        <translation>
            <numerusform>%1 solo gana en %n semijugada</numerusform>
            <numerusform>%1 solo gana en %n semijugadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lets the win go (%2)</source>
        <translation>%1 deja escapar la victoria (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Puzzle failed: %1; %2 won in %n.</source>
        <translation>
            <numerusform>Problema no resuelto: %1; %2 habría ganado en %n semijugada.</numerusform>
            <numerusform>Problema no resuelto: %1; %2 habría ganado en %n semijugadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzle: %1 to move wins in %n.</source>
        <translation>
            <numerusform>Problema: juega %1 y gana en %n semijugada.</numerusform>
            <numerusform>Problema: juega %1 y gana en %n semijugadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied: %1</source>
        <translation>No copiada: %1</translation>
    </message>
    <message>
        <source>Not a game: %1</source>
        <translation>No es una partida: %1</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Best Move</source>
        <translation>Mejor jugada</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Ordered Coins</source>
        <translation>En orden</translation>
    </message>
    <message>
        <source>Analyze Mode</source>
        <translation>Modo análisis</translation>
    </message>
    <message>
        <source>Setup Mode</source>
        <translation>Modo libre</translation>
    </message>
    <message>
        <source>Display Log</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Perfect play on the board</source>
        <translation>Juego perfecto en el tablero</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Blue and Red play on a board of three by three cells, named a to c from left to right and 3 to 1 from top to bottom.</source>
        <translation>Azul y Rojo juegan en un tablero de tres por tres casillas, llamadas de la a a la c de izquierda a derecha y del 3 al 1 de arriba abajo.</translation>
    </message>
    <message>
        <source>There are six coins, played in turn in the order 1, 2, 3, 4, 5, 6, 1, 2 and so on: the odd coins are Blue&apos;s, the even ones Red&apos;s, and Blue moves first. &quot;Next Move:&quot; shows the coin to play.</source>
        <translation>Hay seis fichas, que se juegan por turnos en el orden 1, 2, 3, 4, 5, 6, 1, 2 y así sucesivamente: las impares son de Azul, las pares de Rojo, y Azul empieza. «Juega:» muestra la ficha que toca jugar.</translation>
    </message>
    <message>
        <source>A coin that is not on the board yet goes onto an empty cell. Once all six are down, each move lifts the mover&apos;s oldest coin, shown bold and underlined, and puts it onto another empty cell.</source>
        <translation>Una ficha que aún no está en el tablero se coloca en una casilla vacía. Cuando las seis están puestas, cada jugada levanta la ficha más antigua de quien mueve, en negrita y subrayada, y la coloca en otra casilla vacía.</translation>
    </message>
    <message>
        <source>Three of a side&apos;s coins in a row, a column or a diagonal win. With &quot;Ordered Coins&quot; only its three coins in order win: 1, 3, 5 for Blue and 2, 4, 6 for Red, the middle coin in the middle of the line. There is no draw: the game goes on until a side wins.</source>
        <translation>Tres fichas de un bando en una fila, una columna o una diagonal ganan. Con «En orden» solo ganan sus tres fichas en orden: 1, 3, 5 para Azul y 2, 4, 6 para Rojo, con la ficha central en el centro de la línea. No hay empate: la partida sigue hasta que gana un bando.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Morvanel&apos;s rules, then every key: Up and Down read them, Escape closes the help.</source>
        <translation>Las reglas de Morvanel y después todas las teclas: las flechas arriba y abajo las recorren, Esc cierra la ayuda.</translation>
    </message>
    <message>
        <source>The rules</source>
        <translation>Las reglas</translation>
    </message>
    <message>
        <source>The keys</source>
        <translation>Las teclas</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Play a cell and the computer answers at once. It looks as many plies deep as its level says (a ply is one move of one side), 13 or with &quot;Ordered Coins&quot; 17, and misses no win that it can force within them. &quot;Move&quot; lets it open the game; &quot;Expert Mode&quot; unlocks the levels from 1 to 20 and the tools to study a game.</source>
        <translation>Juega una casilla y el ordenador responde al instante. Calcula tantas semijugadas como indica su nivel (una semijugada es la jugada de un solo bando), 13 o 17 con «En orden», y no se le escapa ninguna victoria que pueda forzar dentro de ellas. «Mover» le deja abrir la partida; «Modo experto» desbloquea los niveles del 1 al 20 y las herramientas para estudiar una partida.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Ordered Coins</source>
        <extracomment>A check box caption of at most 72 pixels, like the others in the window.</extracomment>
        <translation>En orden</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A button caption of at most 43 pixels: the computer moves.</extracomment>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Game log</source>
        <translation>Registro de la partida</translation>
    </message>
    <message>
        <source>The computer&apos;s moves and analysis; a double click empties it</source>
        <translation>Las jugadas y los análisis del ordenador; un doble clic lo vacía</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Best Move</source>
        <translation>Mejor jugada</translation>
    </message>
    <message>
        <source>Level (search depth)</source>
        <translation>Nivel (profundidad de búsqueda)</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Eval</source>
        <extracomment>A button caption of at most 39 pixels: writes the scores.</extracomment>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Analyze Mode</source>
        <translation>Modo análisis</translation>
    </message>
    <message>
        <source>Setup Mode</source>
        <translation>Modo libre</translation>
    </message>
    <message>
        <source>Display Log</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Plays the next coin here</source>
        <translation>Juega aquí la siguiente ficha</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Empieza una partida nueva</translation>
    </message>
    <message>
        <source>The computer plays the next move</source>
        <translation>El ordenador hace la siguiente jugada</translation>
    </message>
    <message>
        <source>The board in words</source>
        <translation>El tablero en palabras</translation>
    </message>
    <message>
        <source>Says the whole board, row by row, and whose move it is</source>
        <translation>Dice todo el tablero, fila por fila, y a quién le toca jugar</translation>
    </message>
    <message>
        <source>Unlocks the analysis tools and the options below</source>
        <translation>Desbloquea las herramientas de análisis y las opciones de abajo</translation>
    </message>
    <message>
        <source>Marks each empty cell: plus wins, minus loses</source>
        <translation>Marca cada casilla vacía: más gana, menos pierde</translation>
    </message>
    <message>
        <source>Writes each empty cell&apos;s score into it</source>
        <translation>Escribe en cada casilla vacía su valor</translation>
    </message>
    <message>
        <source>Starts a game with all six coins on random cells</source>
        <translation>Empieza una partida con las seis fichas en casillas al azar</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Takes back one move</source>
        <translation>Deshace una jugada</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Replays one move</source>
        <translation>Rehace una jugada</translation>
    </message>
    <message>
        <source>First move</source>
        <translation>Primera jugada</translation>
    </message>
    <message>
        <source>Back to the start of the game</source>
        <translation>Vuelve al inicio de la partida</translation>
    </message>
    <message>
        <source>Last move</source>
        <translation>Última jugada</translation>
    </message>
    <message>
        <source>Forward to the last move played</source>
        <translation>Avanza hasta la última jugada hecha</translation>
    </message>
    <message>
        <source>Keeps the scores on display after every move</source>
        <translation>Mantiene los valores a la vista tras cada jugada</translation>
    </message>
    <message>
        <source>The computer does not answer: you move both sides</source>
        <translation>El ordenador no responde: juegas con los dos bandos</translation>
    </message>
    <message>
        <source>Perfect play</source>
        <translation>Juego perfecto</translation>
    </message>
    <message>
        <source>Writes every empty cell&apos;s perfect-play verdict and the best line into the log</source>
        <translation>Escribe en el registro el veredicto del juego perfecto de cada casilla vacía y la mejor línea</translation>
    </message>
    <message>
        <source>Shows every empty cell&apos;s perfect-play verdict on the board</source>
        <translation>Muestra en el tablero el veredicto del juego perfecto de cada casilla vacía</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Writes the review of the game&apos;s mistakes into the log</source>
        <translation>Escribe en el registro la revisión de los errores de la partida</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Sets up a position where the side to move wins and only one move wins fastest; you play that side</source>
        <translation>Prepara una posición en la que gana el bando al que le toca jugar y solo una jugada gana por la vía más rápida; tú juegas con ese bando</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copies the log&apos;s selection, or else in Expert Mode the game as text</source>
        <translation>Copia la selección del registro o, en modo experto, la partida como texto</translation>
    </message>
    <message>
        <source>Paste a game</source>
        <translation>Pegar una partida</translation>
    </message>
    <message>
        <source>Reads a game from its text on the clipboard</source>
        <translation>Lee una partida a partir de su texto en el portapapeles</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Shows the rules and every key</source>
        <translation>Muestra las reglas y todas las teclas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Closes the window</source>
        <translation>Cierra la ventana</translation>
    </message>
    <message>
        <source>Puts the level back to its default</source>
        <translation>Devuelve el nivel a su valor predeterminado</translation>
    </message>
    <message>
        <source>Clear the log</source>
        <translation>Vaciar el registro</translation>
    </message>
    <message>
        <source>Empties the log</source>
        <translation>Vacía el registro</translation>
    </message>
    <message>
        <source>Game copied.</source>
        <translation>Partida copiada.</translation>
    </message>
    <message>
        <source>The right mouse button shows every command, F1 the rules and keys.</source>
        <translation>El botón derecho del ratón muestra todas las órdenes; F1, las reglas y las teclas.</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>Only a side&apos;s three coins in order win: 1-3-5 or 2-4-6, the middle coin in the middle; the level goes back to its default</source>
        <translation>Solo ganan las tres fichas de un bando en orden: 1-3-5 o 2-4-6, la ficha central en el centro; el nivel vuelve a su valor predeterminado</translation>
    </message>
    <message>
        <source>The computer picks only among its best-scored cells; switched on, it puts the level back to its default</source>
        <translation>El ordenador elige solo entre sus casillas mejor valoradas; al activarlo, el nivel vuelve a su valor predeterminado</translation>
    </message>
    <message>
        <source>The log shows every move the computer examines; without it the log shows where the computer is while it thinks, 13/9 for the ninth cell of its 13th pass</source>
        <translation>El registro muestra cada jugada que examina el ordenador; si no, muestra por dónde va el ordenador mientras piensa: 13/9 es la novena casilla de su 13.ª pasada</translation>
    </message>
    <message>
        <source>How many plies deep the computer looks, from 1 to 20. In the box a typed level counts at once, Up and Down step it, Return keeps the focus there and Escape leaves the box and keeps the level</source>
        <translation>Cuántas semijugadas calcula el ordenador, de 1 a 20. En el cuadro, un nivel escrito se aplica al instante, las flechas arriba y abajo lo cambian, Intro mantiene el foco allí y Esc sale del cuadro y conserva el nivel</translation>
    </message>
    <message>
        <source>Default level</source>
        <translation>Nivel predeterminado</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Scores for %1: %2.</source>
        <translation>Valores para %1: %2.</translation>
    </message>
    <message>
        <source>wins %1</source>
        <translation>gana %1</translation>
    </message>
    <message>
        <source>loses %1</source>
        <translation>pierde %1</translation>
    </message>
    <message>
        <source>undecided %1</source>
        <translation>sin decidir %1</translation>
    </message>
    <message>
        <source>Hints for %1: %2.</source>
        <translation>Pistas para %1: %2.</translation>
    </message>
    <message>
        <source>%1 has won!</source>
        <translation>¡%1 ha ganado!</translation>
    </message>
    <message>
        <source>%1 %2 coin %3</source>
        <translation>%1 ficha %3 de %2</translation>
    </message>
    <message>
        <source>%1 empty</source>
        <translation>%1 vacía</translation>
    </message>
    <message>
        <source>The game is over; N starts a new one.</source>
        <translation>La partida ha terminado; N empieza otra.</translation>
    </message>
    <message>
        <source>%1 is taken by %2 coin %3.</source>
        <translation>%1 está ocupada por la ficha %3 de %2.</translation>
    </message>
    <message>
        <source>New game. </source>
        <translation>Partida nueva. </translation>
    </message>
    <message>
        <source>Random start. </source>
        <translation>Inicio al azar. </translation>
    </message>
    <message>
        <source>Game read. </source>
        <translation>Partida leída. </translation>
    </message>
    <message>
        <source>Level %1.</source>
        <translation>Nivel %1.</translation>
    </message>
    <message>
        <source>Marks removed.</source>
        <translation>Marcas borradas.</translation>
    </message>
    <message>
        <source>%1 coin %2 to %3.</source>
        <translation>%1, ficha %2 a %3.</translation>
    </message>
    <message>
        <source>%1 coin %2 from %3 to %4.</source>
        <translation>%1, ficha %2 de %3 a %4.</translation>
    </message>
    <message>
        <source>%1 on.</source>
        <translation>%1: activado.</translation>
    </message>
    <message>
        <source>%1 off.</source>
        <translation>%1: desactivado.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>win in %1</source>
        <translation>victoria en %1</translation>
    </message>
    <message>
        <source>loss in %1</source>
        <translation>derrota en %1</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>empate</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%1 con %2</translation>
    </message>
    <message>
        <source>Perfect play: %1</source>
        <translation>Juego perfecto: %1</translation>
    </message>
    <message>
        <source>Best line: %1 (drawn)</source>
        <translation>Mejor línea: %1 (empate)</translation>
    </message>
    <message>
        <source>Best line: %1 (%2 wins at ply %3)</source>
        <translation>Mejor línea: %1 (%2 gana en la semijugada %3)</translation>
    </message>
    <message>
        <source>%1. %2 %3: %4 -&gt; %5 (mistake)</source>
        <translation>%1. %2 %3: %4 -&gt; %5 (error)</translation>
    </message>
    <message>
        <source>%1. %2 %3: %4 -&gt; %5 (inaccuracy)</source>
        <translation>%1. %2 %3: %4 -&gt; %5 (imprecisión)</translation>
    </message>
    <message>
        <source>Not reviewed: the moves after %1, which the record does not keep</source>
        <translation>Sin revisar: las jugadas posteriores a la %1, que el historial no guarda</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inaccuracies</source>
        <translation>
            <numerusform>%n imprecisión</numerusform>
            <numerusform>%n imprecisiones</numerusform>
        </translation>
    </message>
    <message>
        <source>under the rules now selected, %1</source>
        <translation>con el reglamento elegido ahora, %1</translation>
    </message>
    <message>
        <source>the record keeps only the first %1 moves</source>
        <translation>el historial solo guarda las primeras %1 jugadas</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>el texto está vacío</translation>
    </message>
    <message>
        <source>the version must be morvanel/1</source>
        <translation>la versión debe ser morvanel/1</translation>
    </message>
    <message>
        <source>it does not begin with morvanel/1</source>
        <translation>el texto no empieza por morvanel/1</translation>
    </message>
    <message>
        <source>the rule set must be free or ordered</source>
        <translation>el reglamento debe ser free u ordered</translation>
    </message>
    <message>
        <source>unknown word %1</source>
        <translation>palabra desconocida %1</translation>
    </message>
    <message>
        <source>%1 is out of place</source>
        <translation>%1 está fuera de lugar</translation>
    </message>
    <message>
        <source>at needs a move number</source>
        <translation>at necesita un número de jugada</translation>
    </message>
    <message>
        <source>%1 is not a move number</source>
        <translation>%1 no es un número de jugada</translation>
    </message>
    <message>
        <source>the start needs six cells</source>
        <translation>el inicio necesita seis casillas</translation>
    </message>
    <message>
        <source>%1 in the start is not a cell</source>
        <translation>%1 del inicio no es una casilla</translation>
    </message>
    <message>
        <source>the start needs six different cells</source>
        <translation>el inicio necesita seis casillas distintas</translation>
    </message>
    <message>
        <source>the start is already won by %1</source>
        <translation>el inicio ya lo ha ganado %1</translation>
    </message>
    <message>
        <source>move %1 (%2) is not a cell</source>
        <translation>la jugada %1 (%2) no es una casilla</translation>
    </message>
    <message>
        <source>move %1 (%2) comes after the game was won</source>
        <translation>la jugada %1 (%2) llega después de terminar la partida</translation>
    </message>
    <message>
        <source>move %1 (%2) is on an occupied cell</source>
        <translation>la jugada %1 (%2) va a una casilla ocupada</translation>
    </message>
    <message>
        <source>at %1 lies outside moves 1 to %2</source>
        <translation>at %1 está fuera de las jugadas 1 a %2</translation>
    </message>
    <message>
        <source>at needs a game of at most %1 moves</source>
        <translation>at necesita una partida de %1 jugadas como máximo</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the groups of a sentence</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 to move, coin %2.</source>
        <translation>Turno de %1, ficha %2.</translation>
    </message>
    <message>
        <source>%1 has won.</source>
        <comment>after other words</comment>
        <translation>%1 ha ganado.</translation>
    </message>
    <message>
        <source>%1 to move, coin %2.</source>
        <comment>after other words</comment>
        <translation>turno de %1, ficha %2.</translation>
    </message>
    <message>
        <source>Move %1, %2 has won.</source>
        <translation>Jugada %1, %2 ha ganado.</translation>
    </message>
    <message>
        <source>Move %1, %2 to move, coin %3.</source>
        <translation>Jugada %1, turno de %2, ficha %3.</translation>
    </message>
    <message>
        <source>Ordered Coins</source>
        <translation>En orden</translation>
    </message>
    <message>
        <source>free rules</source>
        <translation>reglas libres</translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n jugada</numerusform>
            <numerusform>%n jugadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a random start and %n moves</source>
        <translation>
            <numerusform>un inicio al azar y %n jugada</numerusform>
            <numerusform>un inicio al azar y %n jugadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Game read: %1, %2.</source>
        <translation>Partida leída: %1, %2.</translation>
    </message>
</context>
</TS>
