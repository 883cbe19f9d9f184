<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Não resolvidas</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resolvidas</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Todas as séries</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Buscar nomes e números</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Buscar números</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Voltar à figura %1, onde você deixou este quebra-cabeça</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 de %2 resolvidas</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (dicas)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, resolvida em %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, não resolvida</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>formas encontradas: %1 de %2</translation>
    </message>
</context>
<context>
    <name>FigureName</name>
    <message>
        <source>Zigzag</source>
        <translation>Ziguezague</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Hook</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Bandeira</translation>
    </message>
    <message>
        <source>Signpost</source>
        <translation>Placa de sinalização</translation>
    </message>
    <message>
        <source>Footstool</source>
        <translation>Banquinho</translation>
    </message>
    <message>
        <source>Long Rectangle</source>
        <translation>Retângulo longo</translation>
    </message>
    <message>
        <source>Plug</source>
        <translation>Plugue</translation>
    </message>
    <message>
        <source>Wide Trapezoid</source>
        <translation>Trapézio largo</translation>
    </message>
    <message>
        <source>Pendant</source>
        <translation>Pingente</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Trapezoid</source>
        <translation>Trapézio</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Paralelogramo</translation>
    </message>
    <message>
        <source>Chevron</source>
        <translation>Divisa</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losango</translation>
    </message>
    <message>
        <source>Bow Tie</source>
        <translation>Gravata-borboleta</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Pódio</translation>
    </message>
    <message>
        <source>Rhomboid</source>
        <translation>Romboide</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Staircase</source>
        <translation>Escada</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Triângulo retângulo</translation>
    </message>
    <message>
        <source>Big Triangle</source>
        <translation>Triângulo grande</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>Letra E</translation>
    </message>
    <message>
        <source>Letter N</source>
        <translation>Letra N</translation>
    </message>
    <message>
        <source>Letter Z</source>
        <translation>Letra Z</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Número 3</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Número 5</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Número 7</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>Letra C</translation>
    </message>
    <message>
        <source>Letter U</source>
        <translation>Letra U</translation>
    </message>
    <message>
        <source>Letter Y</source>
        <translation>Letra Y</translation>
    </message>
    <message>
        <source>Letter T</source>
        <translation>Letra T</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Número 4</translation>
    </message>
    <message>
        <source>Letter L</source>
        <translation>Letra L</translation>
    </message>
    <message>
        <source>Letter J</source>
        <translation>Letra J</translation>
    </message>
    <message>
        <source>Letter X</source>
        <translation>Letra X</translation>
    </message>
    <message>
        <source>Letter R</source>
        <translation>Letra R</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Número 1</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>Letra A</translation>
    </message>
    <message>
        <source>Letter S</source>
        <translation>Letra S</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Número 2</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>Letra F</translation>
    </message>
    <message>
        <source>Letter H</source>
        <translation>Letra H</translation>
    </message>
    <message>
        <source>Letter I</source>
        <translation>Letra I</translation>
    </message>
    <message>
        <source>Letter K</source>
        <translation>Letra K</translation>
    </message>
    <message>
        <source>Letter V</source>
        <translation>Letra V</translation>
    </message>
    <message>
        <source>Letter P</source>
        <translation>Letra P</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>Letra D</translation>
    </message>
    <message>
        <source>Crescent Moon</source>
        <translation>Lua crescente</translation>
    </message>
    <message>
        <source>Greater-Than Sign</source>
        <translation>Sinal de maior que</translation>
    </message>
    <message>
        <source>Candy Cane</source>
        <translation>Bengala doce</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Ampulheta</translation>
    </message>
    <message>
        <source>Lightning Bolt</source>
        <translation>Relâmpago</translation>
    </message>
    <message>
        <source>Arrow pointing up</source>
        <translation>Seta para cima</translation>
    </message>
    <message>
        <source>Return Arrow</source>
        <translation>Seta de retorno</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Coroa</translation>
    </message>
    <message>
        <source>Arrowhead</source>
        <translation>Ponta de flecha</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Music Note</source>
        <translation>Nota musical</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>Tique</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Sapo</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>Dinossauro</translation>
    </message>
    <message>
        <source>Donkey</source>
        <translation>Burro</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Raposa</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Veado</translation>
    </message>
    <message>
        <source>Sitting Cat</source>
        <translation>Gato sentado</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>Águia</translation>
    </message>
    <message>
        <source>Walking Cat</source>
        <translation>Gato andando</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Ganso</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Camelo</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Coelho</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>Cavalo</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Cisne</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Peixe-espada</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Foca</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>Morcego</translation>
    </message>
    <message>
        <source>Arching Cat</source>
        <translation>Gato arqueado</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>Tartaruga</translation>
    </message>
    <message>
        <source>Angelfish</source>
        <translation>Peixe-anjo</translation>
    </message>
    <message>
        <source>Cat Lying Down</source>
        <translation>Gato deitado</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Canguru</translation>
    </message>
    <message>
        <source>Stretching Cat</source>
        <translation>Gato se espreguiçando</translation>
    </message>
    <message>
        <source>Bird</source>
        <translation>Pássaro</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Camundongo</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Esquilo</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Girafa</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Coruja</translation>
    </message>
    <message>
        <source>Duck</source>
        <translation>Pato</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Urso</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Cachorro</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguim</translation>
    </message>
    <message>
        <source>Sitting Dog</source>
        <translation>Cachorro sentado</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>Caracol</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Peixe</translation>
    </message>
    <message>
        <source>Waiter</source>
        <translation>Garçom</translation>
    </message>
    <message>
        <source>Porter</source>
        <translation>Carregador</translation>
    </message>
    <message>
        <source>Handstand</source>
        <translation>Parada de mão</translation>
    </message>
    <message>
        <source>Rainy Day</source>
        <translation>Dia de chuva</translation>
    </message>
    <message>
        <source>Hurdler</source>
        <translation>Corredor de barreiras</translation>
    </message>
    <message>
        <source>Walker</source>
        <translation>Caminhante</translation>
    </message>
    <message>
        <source>Scarecrow</source>
        <translation>Espantalho</translation>
    </message>
    <message>
        <source>Kicker</source>
        <translation>Jogador de futebol</translation>
    </message>
    <message>
        <source>Skater</source>
        <translation>Patinador</translation>
    </message>
    <message>
        <source>Dancer</source>
        <translation>Dançarino</translation>
    </message>
    <message>
        <source>Torch Bearer</source>
        <translation>Portador da tocha</translation>
    </message>
    <message>
        <source>Pushing</source>
        <translation>Empurrando</translation>
    </message>
    <message>
        <source>Cheerleader</source>
        <translation>Líder de torcida</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Nadador</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <source>Runner</source>
        <translation>Corredor</translation>
    </message>
    <message>
        <source>Archer</source>
        <translation>Arqueiro</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Na cadeira</translation>
    </message>
    <message>
        <source>Weightlifter</source>
        <translation>Levantador de peso</translation>
    </message>
    <message>
        <source>Skier</source>
        <translation>Esquiador</translation>
    </message>
    <message>
        <source>Fencer</source>
        <translation>Esgrimista</translation>
    </message>
    <message>
        <source>Sitting</source>
        <translation>Sentado</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>Saltador</translation>
    </message>
    <message>
        <source>Waving</source>
        <translation>Aceno</translation>
    </message>
    <message>
        <source>Kneeling</source>
        <translation>Ajoelhado</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>Ioga</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>Vela</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Martelo</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>Troféu</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Candlestick</source>
        <translation>Castiçal</translation>
    </message>
    <message>
        <source>Table Lamp</source>
        <translation>Abajur</translation>
    </message>
    <message>
        <source>Teapot</source>
        <translation>Bule</translation>
    </message>
    <message>
        <source>Dumbbell</source>
        <translation>Haltere</translation>
    </message>
    <message>
        <source>Slingshot</source>
        <translation>Estilingue</translation>
    </message>
    <message>
        <source>Anvil</source>
        <translation>Bigorna</translation>
    </message>
    <message>
        <source>Funnel</source>
        <translation>Funil</translation>
    </message>
    <message>
        <source>Hand Bell</source>
        <translation>Sineta</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Cadeira</translation>
    </message>
    <message>
        <source>Double Axe</source>
        <translation>Machado duplo</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Machado</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Espada</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>Guarda-chuva</translation>
    </message>
    <message>
        <source>Saucepan</source>
        <translation>Panela</translation>
    </message>
    <message>
        <source>Rolling Pin</source>
        <translation>Rolo de massa</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>Cama</translation>
    </message>
    <message>
        <source>Screwdriver</source>
        <translation>Chave de fenda</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Furadeira</translation>
    </message>
    <message>
        <source>Direction Sign</source>
        <translation>Placa de direção</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>Cartola</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>Bota</translation>
    </message>
    <message>
        <source>Cup and Saucer</source>
        <translation>Xícara e pires</translation>
    </message>
    <message>
        <source>Banner</source>
        <translation>Estandarte</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>Taça</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Garrafa</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Televisão</translation>
    </message>
    <message>
        <source>Shovel</source>
        <translation>Pá</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápis</translation>
    </message>
    <message>
        <source>Pencil pointing up</source>
        <translation>Lápis para cima</translation>
    </message>
    <message>
        <source>Kitchen Knife</source>
        <translation>Faca de cozinha</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Torre</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castelo</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Farol</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Igreja</translation>
    </message>
    <message>
        <source>Barn and Silo</source>
        <translation>Celeiro e silo</translation>
    </message>
    <message>
        <source>Circus Tent</source>
        <translation>Tenda de circo</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fábrica</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Arranha-céu</translation>
    </message>
    <message>
        <source>Pagoda</source>
        <translation>Pagode</translation>
    </message>
    <message>
        <source>Chalet</source>
        <translation>Chalé</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pirâmide</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>Barraca</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>Iglu</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Trator</translation>
    </message>
    <message>
        <source>Hot-Air Balloon</source>
        <translation>Balão de ar quente</translation>
    </message>
    <message>
        <source>Airplane</source>
        <translation>Avião</translation>
    </message>
    <message>
        <source>Tank</source>
        <translation>Tanque</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Submarino</translation>
    </message>
    <message>
        <source>Tram</source>
        <translation>Bonde</translation>
    </message>
    <message>
        <source>Rocket flying up and left</source>
        <translation>Foguete voando para cima e à esquerda</translation>
    </message>
    <message>
        <source>Rocket flying up and right</source>
        <translation>Foguete voando para cima e à direita</translation>
    </message>
    <message>
        <source>Bulldozer</source>
        <translation>Trator de esteira</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Foguete</translation>
    </message>
    <message>
        <source>Rocket flying left</source>
        <translation>Foguete voando para a esquerda</translation>
    </message>
    <message>
        <source>Rocket flying right</source>
        <translation>Foguete voando para a direita</translation>
    </message>
    <message>
        <source>Excavator</source>
        <translation>Escavadeira</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>Veleiro</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>Canoa</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <source>Tugboat</source>
        <translation>Rebocador</translation>
    </message>
    <message>
        <source>Locomotive</source>
        <translation>Locomotiva</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Ônibus</translation>
    </message>
    <message>
        <source>Longship</source>
        <translation>Barco viking</translation>
    </message>
    <message>
        <source>Steamship</source>
        <translation>Navio a vapor</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>Caminhão</translation>
    </message>
    <message>
        <source>Airship</source>
        <translation>Dirigível</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Carro</translation>
    </message>
    <message>
        <source>Sailing Ship</source>
        <translation>Navio a vela</translation>
    </message>
    <message>
        <source>Yacht</source>
        <translation>Iate</translation>
    </message>
    <message>
        <source>Paper Boat</source>
        <translation>Barco de papel</translation>
    </message>
    <message>
        <source>Airliner</source>
        <translation>Avião de passageiros</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>Carro de corrida</translation>
    </message>
    <message>
        <source>Motorboat</source>
        <translation>Lancha</translation>
    </message>
    <message>
        <source>Fir Tree</source>
        <translation>Pinheiro</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>Cacto</translation>
    </message>
    <message>
        <source>Potted Plant</source>
        <translation>Planta em vaso</translation>
    </message>
    <message>
        <source>Tulip in a Pot</source>
        <translation>Tulipa no vaso</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Cogumelo</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árvore</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Folha</translation>
    </message>
    <message>
        <source>Long Rectangle turned 90°</source>
        <translation>Retângulo longo girado 90°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 90°</source>
        <translation>Trapézio largo girado 90°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 180°</source>
        <translation>Trapézio largo girado 180°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 270°</source>
        <translation>Trapézio largo girado 270°</translation>
    </message>
    <message>
        <source>Mesa</source>
        <translation>Chapada</translation>
    </message>
    <message>
        <source>Trapezoid turned 90°</source>
        <translation>Trapézio girado 90°</translation>
    </message>
    <message>
        <source>Trapezoid turned 180°</source>
        <translation>Trapézio girado 180°</translation>
    </message>
    <message>
        <source>Trapezoid turned 270°</source>
        <translation>Trapézio girado 270°</translation>
    </message>
    <message>
        <source>Parallelogram turned 90°</source>
        <translation>Paralelogramo girado 90°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 45°</source>
        <translation>Trapézio largo girado 45°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 135°</source>
        <translation>Trapézio largo girado 135°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 225°</source>
        <translation>Trapézio largo girado 225°</translation>
    </message>
    <message>
        <source>Wide Trapezoid turned 315°</source>
        <translation>Trapézio largo girado 315°</translation>
    </message>
    <message>
        <source>Pentagon turned 45°</source>
        <translation>Pentágono girado 45°</translation>
    </message>
    <message>
        <source>Pentagon turned 135°</source>
        <translation>Pentágono girado 135°</translation>
    </message>
    <message>
        <source>Pentagon turned 225°</source>
        <translation>Pentágono girado 225°</translation>
    </message>
    <message>
        <source>Pentagon turned 315°</source>
        <translation>Pentágono girado 315°</translation>
    </message>
    <message>
        <source>Rhomboid turned 45°</source>
        <translation>Romboide girado 45°</translation>
    </message>
    <message>
        <source>Rhomboid turned 135°</source>
        <translation>Romboide girado 135°</translation>
    </message>
    <message>
        <source>Trapezoid turned 45°</source>
        <translation>Trapézio girado 45°</translation>
    </message>
    <message>
        <source>Trapezoid turned 135°</source>
        <translation>Trapézio girado 135°</translation>
    </message>
    <message>
        <source>Trapezoid turned 225°</source>
        <translation>Trapézio girado 225°</translation>
    </message>
    <message>
        <source>Trapezoid turned 315°</source>
        <translation>Trapézio girado 315°</translation>
    </message>
    <message>
        <source>Rhomboid turned 90°</source>
        <translation>Romboide girado 90°</translation>
    </message>
    <message>
        <source>Hexagon turned 90°</source>
        <translation>Hexágono girado 90°</translation>
    </message>
    <message>
        <source>Long Rectangle turned 45°</source>
        <translation>Retângulo longo girado 45°</translation>
    </message>
    <message>
        <source>Long Rectangle turned 135°</source>
        <translation>Retângulo longo girado 135°</translation>
    </message>
    <message>
        <source>Doorstop</source>
        <translation>Calço de porta</translation>
    </message>
    <message>
        <source>Big Triangle turned 45°</source>
        <translation>Triângulo grande girado 45°</translation>
    </message>
    <message>
        <source>Big Triangle turned 135°</source>
        <translation>Triângulo grande girado 135°</translation>
    </message>
    <message>
        <source>Big Triangle turned 315°</source>
        <translation>Triângulo grande girado 315°</translation>
    </message>
    <message>
        <source>Big Triangle turned 90°</source>
        <translation>Triângulo grande girado 90°</translation>
    </message>
    <message>
        <source>Big Triangle turned 270°</source>
        <translation>Triângulo grande girado 270°</translation>
    </message>
    <message>
        <source>Parallelogram turned 45°</source>
        <translation>Paralelogramo girado 45°</translation>
    </message>
    <message>
        <source>Parallelogram turned 135°</source>
        <translation>Paralelogramo girado 135°</translation>
    </message>
    <message>
        <source>Long Hexagon turned 45°</source>
        <translation>Hexágono longo girado 45°</translation>
    </message>
    <message>
        <source>Long Hexagon turned 135°</source>
        <translation>Hexágono longo girado 135°</translation>
    </message>
    <message>
        <source>Hexagon turned 45°</source>
        <translation>Hexágono girado 45°</translation>
    </message>
    <message>
        <source>Hexagon turned 135°</source>
        <translation>Hexágono girado 135°</translation>
    </message>
    <message>
        <source>Pentagon turned 90°</source>
        <translation>Pentágono girado 90°</translation>
    </message>
    <message>
        <source>Pentagon turned 180°</source>
        <translation>Pentágono girado 180°</translation>
    </message>
    <message>
        <source>Pentagon turned 270°</source>
        <translation>Pentágono girado 270°</translation>
    </message>
    <message>
        <source>Long Hexagon turned 90°</source>
        <translation>Hexágono longo girado 90°</translation>
    </message>
    <message>
        <source>Long Hexagon turned 180°</source>
        <translation>Hexágono longo girado 180°</translation>
    </message>
    <message>
        <source>Long Hexagon</source>
        <translation>Hexágono longo</translation>
    </message>
    <message>
        <source>Pentagon</source>
        <translation>Pentágono</translation>
    </message>
    <message>
        <source>Anchor Post</source>
        <translation>Poste de ancoragem</translation>
    </message>
    <message>
        <source>Keyhole Post</source>
        <translation>Poste de fechadura</translation>
    </message>
    <message>
        <source>Anchor Post turned 90°</source>
        <translation>Poste de ancoragem girado 90°</translation>
    </message>
    <message>
        <source>Anchor Post turned 180°</source>
        <translation>Poste de ancoragem girado 180°</translation>
    </message>
    <message>
        <source>Anchor Post turned 270°</source>
        <translation>Poste de ancoragem girado 270°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 90°</source>
        <translation>Poste de fechadura girado 90°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 180°</source>
        <translation>Poste de fechadura girado 180°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 270°</source>
        <translation>Poste de fechadura girado 270°</translation>
    </message>
    <message>
        <source>Pennant</source>
        <translation>Flâmula</translation>
    </message>
    <message>
        <source>Pennant turned 90°</source>
        <translation>Flâmula girada 90°</translation>
    </message>
    <message>
        <source>Pennant turned 180°</source>
        <translation>Flâmula girada 180°</translation>
    </message>
    <message>
        <source>Pennant turned 270°</source>
        <translation>Flâmula girada 270°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 45°</source>
        <translation>Poste de fechadura girado 45°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 135°</source>
        <translation>Poste de fechadura girado 135°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 225°</source>
        <translation>Poste de fechadura girado 225°</translation>
    </message>
    <message>
        <source>Keyhole Post turned 315°</source>
        <translation>Poste de fechadura girado 315°</translation>
    </message>
    <message>
        <source>Leaning Totem</source>
        <translation>Totem inclinado</translation>
    </message>
    <message>
        <source>Totem turned 45°</source>
        <translation>Totem girado 45°</translation>
    </message>
    <message>
        <source>Totem turned 135°</source>
        <translation>Totem girado 135°</translation>
    </message>
    <message>
        <source>Totem turned 225°</source>
        <translation>Totem girado 225°</translation>
    </message>
    <message>
        <source>Ratchet</source>
        <translation>Catraca</translation>
    </message>
    <message>
        <source>Torn Flag</source>
        <translation>Bandeira rasgada</translation>
    </message>
    <message>
        <source>Totem</source>
        <translation>Totem</translation>
    </message>
    <message>
        <source>Torn Flag turned 90°</source>
        <translation>Bandeira rasgada girada 90°</translation>
    </message>
    <message>
        <source>Torn Flag turned 180°</source>
        <translation>Bandeira rasgada girada 180°</translation>
    </message>
    <message>
        <source>Torn Flag turned 270°</source>
        <translation>Bandeira rasgada girada 270°</translation>
    </message>
    <message>
        <source>Totem turned 90°</source>
        <translation>Totem girado 90°</translation>
    </message>
    <message>
        <source>Totem turned 180°</source>
        <translation>Totem girado 180°</translation>
    </message>
    <message>
        <source>Totem turned 270°</source>
        <translation>Totem girado 270°</translation>
    </message>
    <message>
        <source>Twin Peaks</source>
        <translation>Picos gêmeos</translation>
    </message>
    <message>
        <source>Twin Peaks turned 45°</source>
        <translation>Picos gêmeos girados 45°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 90°</source>
        <translation>Picos gêmeos girados 90°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 135°</source>
        <translation>Picos gêmeos girados 135°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 180°</source>
        <translation>Picos gêmeos girados 180°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 225°</source>
        <translation>Picos gêmeos girados 225°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 270°</source>
        <translation>Picos gêmeos girados 270°</translation>
    </message>
    <message>
        <source>Twin Peaks turned 315°</source>
        <translation>Picos gêmeos girados 315°</translation>
    </message>
    <message>
        <source>Anchor Post turned 45°</source>
        <translation>Poste de ancoragem girado 45°</translation>
    </message>
    <message>
        <source>Anchor Post turned 135°</source>
        <translation>Poste de ancoragem girado 135°</translation>
    </message>
    <message>
        <source>Anchor Post turned 225°</source>
        <translation>Poste de ancoragem girado 225°</translation>
    </message>
    <message>
        <source>Anchor Post turned 315°</source>
        <translation>Poste de ancoragem girado 315°</translation>
    </message>
    <message>
        <source>Torn Flag turned 45°</source>
        <translation>Bandeira rasgada girada 45°</translation>
    </message>
    <message>
        <source>Torn Flag turned 135°</source>
        <translation>Bandeira rasgada girada 135°</translation>
    </message>
    <message>
        <source>Torn Flag turned 225°</source>
        <translation>Bandeira rasgada girada 225°</translation>
    </message>
    <message>
        <source>Torn Flag turned 315°</source>
        <translation>Bandeira rasgada girada 315°</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>Pente</translation>
    </message>
    <message>
        <source>Zipper</source>
        <translation>Zíper</translation>
    </message>
    <message>
        <source>Tilted Zipper</source>
        <translation>Zíper inclinado</translation>
    </message>
    <message>
        <source>Comb turned 90°</source>
        <translation>Pente girado 90°</translation>
    </message>
    <message>
        <source>Comb turned 180°</source>
        <translation>Pente girado 180°</translation>
    </message>
    <message>
        <source>Comb turned 270°</source>
        <translation>Pente girado 270°</translation>
    </message>
    <message>
        <source>Zipper turned 45°</source>
        <translation>Zíper girado 45°</translation>
    </message>
    <message>
        <source>Zipper turned 90°</source>
        <translation>Zíper girado 90°</translation>
    </message>
    <message>
        <source>Zipper turned 135°</source>
        <translation>Zíper girado 135°</translation>
    </message>
    <message>
        <source>Zipper turned 180°</source>
        <translation>Zíper girado 180°</translation>
    </message>
    <message>
        <source>Zipper turned 225°</source>
        <translation>Zíper girado 225°</translation>
    </message>
    <message>
        <source>Zipper turned 270°</source>
        <translation>Zíper girado 270°</translation>
    </message>
    <message>
        <source>Icicle</source>
        <translation>Pingente de gelo</translation>
    </message>
    <message>
        <source>Leaning Sawtooth</source>
        <translation>Dente de serra inclinado</translation>
    </message>
    <message>
        <source>Sawtooth turned 135°</source>
        <translation>Dente de serra girado 135°</translation>
    </message>
    <message>
        <source>Sawtooth turned 225°</source>
        <translation>Dente de serra girado 225°</translation>
    </message>
    <message>
        <source>Sawtooth turned 315°</source>
        <translation>Dente de serra girado 315°</translation>
    </message>
    <message>
        <source>Comb turned 45°</source>
        <translation>Pente girado 45°</translation>
    </message>
    <message>
        <source>Comb turned 135°</source>
        <translation>Pente girado 135°</translation>
    </message>
    <message>
        <source>Comb turned 225°</source>
        <translation>Pente girado 225°</translation>
    </message>
    <message>
        <source>Comb turned 315°</source>
        <translation>Pente girado 315°</translation>
    </message>
    <message>
        <source>Sawtooth</source>
        <translation>Dente de serra</translation>
    </message>
    <message>
        <source>Sawtooth turned 90°</source>
        <translation>Dente de serra girado 90°</translation>
    </message>
    <message>
        <source>Sawtooth turned 180°</source>
        <translation>Dente de serra girado 180°</translation>
    </message>
    <message>
        <source>Sawtooth turned 270°</source>
        <translation>Dente de serra girado 270°</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Bracket turned 90°</source>
        <translation>Suporte girado 90°</translation>
    </message>
    <message>
        <source>Bracket turned 180°</source>
        <translation>Suporte girado 180°</translation>
    </message>
    <message>
        <source>Bracket turned 270°</source>
        <translation>Suporte girado 270°</translation>
    </message>
    <message>
        <source>Notched Post</source>
        <translation>Poste entalhado</translation>
    </message>
    <message>
        <source>Notched Post turned 90°</source>
        <translation>Poste entalhado girado 90°</translation>
    </message>
    <message>
        <source>Notched Post turned 180°</source>
        <translation>Poste entalhado girado 180°</translation>
    </message>
    <message>
        <source>Notched Post turned 270°</source>
        <translation>Poste entalhado girado 270°</translation>
    </message>
    <message>
        <source>Ratchet turned 90°</source>
        <translation>Catraca girada 90°</translation>
    </message>
    <message>
        <source>Ratchet turned 180°</source>
        <translation>Catraca girada 180°</translation>
    </message>
    <message>
        <source>Ratchet turned 270°</source>
        <translation>Catraca girada 270°</translation>
    </message>
    <message>
        <source>Notched Post turned 45°</source>
        <translation>Poste entalhado girado 45°</translation>
    </message>
    <message>
        <source>Notched Post turned 135°</source>
        <translation>Poste entalhado girado 135°</translation>
    </message>
    <message>
        <source>Notched Post turned 225°</source>
        <translation>Poste entalhado girado 225°</translation>
    </message>
    <message>
        <source>Notched Post turned 315°</source>
        <translation>Poste entalhado girado 315°</translation>
    </message>
    <message>
        <source>Ratchet turned 45°</source>
        <translation>Catraca girada 45°</translation>
    </message>
    <message>
        <source>Ratchet turned 135°</source>
        <translation>Catraca girada 135°</translation>
    </message>
    <message>
        <source>Ratchet turned 225°</source>
        <translation>Catraca girada 225°</translation>
    </message>
    <message>
        <source>Ratchet turned 315°</source>
        <translation>Catraca girada 315°</translation>
    </message>
    <message>
        <source>Bottle Opener</source>
        <translation>Abridor de garrafas</translation>
    </message>
    <message>
        <source>Pennant turned 45°</source>
        <translation>Flâmula girada 45°</translation>
    </message>
    <message>
        <source>Pennant turned 135°</source>
        <translation>Flâmula girada 135°</translation>
    </message>
    <message>
        <source>Pennant turned 225°</source>
        <translation>Flâmula girada 225°</translation>
    </message>
    <message>
        <source>Pennant turned 315°</source>
        <translation>Flâmula girada 315°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 90°</source>
        <translation>Abridor de garrafas girado 90°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 180°</source>
        <translation>Abridor de garrafas girado 180°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 270°</source>
        <translation>Abridor de garrafas girado 270°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 45°</source>
        <translation>Abridor de garrafas girado 45°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 135°</source>
        <translation>Abridor de garrafas girado 135°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 225°</source>
        <translation>Abridor de garrafas girado 225°</translation>
    </message>
    <message>
        <source>Bottle Opener turned 315°</source>
        <translation>Abridor de garrafas girado 315°</translation>
    </message>
    <message>
        <source>Icicle turned 90°</source>
        <translation>Pingente de gelo girado 90°</translation>
    </message>
    <message>
        <source>Icicle turned 180°</source>
        <translation>Pingente de gelo girado 180°</translation>
    </message>
    <message>
        <source>Icicle turned 270°</source>
        <translation>Pingente de gelo girado 270°</translation>
    </message>
    <message>
        <source>Icicle turned 45°</source>
        <translation>Pingente de gelo girado 45°</translation>
    </message>
    <message>
        <source>Icicle turned 135°</source>
        <translation>Pingente de gelo girado 135°</translation>
    </message>
    <message>
        <source>Icicle turned 225°</source>
        <translation>Pingente de gelo girado 225°</translation>
    </message>
    <message>
        <source>Icicle turned 315°</source>
        <translation>Pingente de gelo girado 315°</translation>
    </message>
    <message>
        <source>Spire</source>
        <translation>Pináculo</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Estaca</translation>
    </message>
    <message>
        <source>Spire turned 90°</source>
        <translation>Pináculo girado 90°</translation>
    </message>
    <message>
        <source>Spire turned 270°</source>
        <translation>Pináculo girado 270°</translation>
    </message>
    <message>
        <source>Leaning Spire</source>
        <translation>Pináculo inclinado</translation>
    </message>
    <message>
        <source>Slanted Bracket</source>
        <translation>Suporte inclinado</translation>
    </message>
    <message>
        <source>Bracket turned 135°</source>
        <translation>Suporte girado 135°</translation>
    </message>
    <message>
        <source>Bracket turned 225°</source>
        <translation>Suporte girado 225°</translation>
    </message>
    <message>
        <source>Bracket turned 315°</source>
        <translation>Suporte girado 315°</translation>
    </message>
    <message>
        <source>Spire turned 135°</source>
        <translation>Pináculo girado 135°</translation>
    </message>
    <message>
        <source>Spire turned 225°</source>
        <translation>Pináculo girado 225°</translation>
    </message>
    <message>
        <source>Spire turned 315°</source>
        <translation>Pináculo girado 315°</translation>
    </message>
    <message>
        <source>Stake turned 45°</source>
        <translation>Estaca girada 45°</translation>
    </message>
    <message>
        <source>Stake turned 135°</source>
        <translation>Estaca girada 135°</translation>
    </message>
    <message>
        <source>Stake turned 225°</source>
        <translation>Estaca girada 225°</translation>
    </message>
</context>
<context>
    <name>FigureSeries</name>
    <message>
        <source>Simple shapes</source>
        <translation>Formas simples</translation>
    </message>
    <message>
        <source>Letters and digits</source>
        <translation>Letras e números</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animais</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>Objects and tools</source>
        <translation>Objetos e ferramentas</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Construções</translation>
    </message>
    <message>
        <source>Boats and vehicles</source>
        <translation>Barcos e veículos</translation>
    </message>
    <message>
        <source>Plants</source>
        <translation>Plantas</translation>
    </message>
    <message>
        <source>Convex shapes</source>
        <translation>Formas convexas</translation>
    </message>
    <message>
        <source>Hard shapes</source>
        <translation>Formas difíceis</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Caminho não encontrado.
Verifique se o caminho informado está correto.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Não é possível abrir o arquivo %1.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Não é possível criar o arquivo %1.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 não é um arquivo de quebra-cabeça.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Não há memória suficiente para concluir este comando.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Um erro inesperado interrompeu este comando.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Ajuda do %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Novo melhor tempo!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Melhor: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Uma nova forma!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Figura atual: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figuras: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Quebra-cabeça: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Jogo: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Versão 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 de janeiro de 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Browse Figures</source>
        <translation>Navegar pelas figuras</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>J&amp;ogar</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Carregar jogo</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Salvar jogo</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Figura anterior</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Próxima figura</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Quebra-cabeça padrão</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Carregar quebra-cabeça</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Novo quebra-cabeça</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Salvar quebra-cabeça</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Adicionar figura</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Atualizar figura</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Excluir figura</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Ativar música</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Ativar sons</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Selecionar visual</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Outros produtos</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>E-mail para o autor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Selecionar quebra-cabeça</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Assistente de quebra-cabeça</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>Sair do %1?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>A figura não existe!
Use o assistente de quebra-cabeça para editar o quebra-cabeça.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>Você precisa salvar o quebra-cabeça antes!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Excelente trabalho!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Belo resultado!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Ideia inteligente!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>O quebra-cabeça %1 não existe!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>O quebra-cabeça que acompanha o jogo não foi encontrado em %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>Em vez disso, um novo quebra-cabeça foi iniciado: crie suas próprias figuras com o Assistente de quebra-cabeça.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Desfazer jogada</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Refazer jogada</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Reiniciar peças</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Deseja salvar as alterações no quebra-cabeça %1?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>As figuras que você adicionou, atualizou ou excluiu serão perdidas se você não salvá-las.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>Na última vez, o jogo terminou com alterações não salvas no quebra-cabeça %1.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Deseja restaurá-las? Se você descartá-las, serão perdidas para sempre; se cancelar, a pergunta será feita novamente na próxima inicialização.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Nenhum navegador pôde ser iniciado. O endereço é:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Nenhum programa de e-mail pôde ser iniciado. Escreva para:
%1
Assunto: %2</translation>
    </message>
</context>
</TS>
