<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>GameSession</name>
    <message numerus="yes">
        <source>Puzzle solved in %n.</source>
        <translation>
            <numerusform>Puzzle solved in %n.</numerusform>
            <numerusform>Puzzle solved in %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins only in %n</source>
        <translation>
            <numerusform>%1 wins only in %n</numerusform>
            <numerusform>%1 wins only in %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzle failed: %1; %2 won in %n.</source>
        <translation>
            <numerusform>Puzzle failed: %1; %2 won in %n.</numerusform>
            <numerusform>Puzzle failed: %1; %2 won in %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Puzzle: %1 to move wins in %n.</source>
        <translation>
            <numerusform>Puzzle: %1 to move wins in %n.</numerusform>
            <numerusform>Puzzle: %1 to move wins in %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a random start and %n moves</source>
        <translation>
            <numerusform>a random start and %n move</numerusform>
            <numerusform>a random start and %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mistakes</source>
        <translation>
            <numerusform>%n mistake</numerusform>
            <numerusform>%n mistakes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n inaccuracies</source>
        <translation>
            <numerusform>%n inaccuracy</numerusform>
            <numerusform>%n inaccuracies</numerusform>
        </translation>
    </message>
</context>
</TS>
